#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QResource>

namespace platform {

QtTranslation::QtTranslation() {
    // Embedded uncompressed at build time from Qt's own translations, and read where it lies
    // in the program file: the translator keeps no copy.
    const QResource catalogue(QStringLiteral(":/translations/qtbase_it.qm"));
    [[maybe_unused]] const bool loaded =
        catalogue.compressionAlgorithm() == QResource::NoCompression &&
        m_italian.load(catalogue.data(), int(catalogue.size()));
    Q_ASSERT(loaded);
}

void QtTranslation::follow(Language language) {
    const bool italian = language == Language::Italian;
    if (italian == m_installed)
        return;
    if (italian)
        QCoreApplication::installTranslator(&m_italian);
    else
        QCoreApplication::removeTranslator(&m_italian);
    m_installed = italian;
}

} // namespace platform
