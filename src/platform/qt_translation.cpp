#include "platform/qt_translation.h"

#include <QCoreApplication>

namespace platform {

QtTranslation::QtTranslation() {
    // Embedded at build time from Qt's own translations.
    [[maybe_unused]] const bool loaded =
        m_italian.load(QStringLiteral(":/translations/qtbase_it.qm"));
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
