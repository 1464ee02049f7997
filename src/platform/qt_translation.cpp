#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

QtTranslation::QtTranslation() {
    // Where Qt keeps its translations: the system's (Debian's qt6-translations-l10n, which
    // the package recommends), or, for a static Qt, the folder translations/ beside the
    // program. Without the catalogue Qt's texts stay English and the window works on.
    [[maybe_unused]] const bool found = m_italian.load(
        QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void QtTranslation::follow(Language language) {
    const bool italian = language == Language::Italian && !m_italian.isEmpty();
    if (italian == m_installed)
        return;
    if (italian)
        QCoreApplication::installTranslator(&m_italian);
    else
        QCoreApplication::removeTranslator(&m_italian);
    m_installed = italian;
}

} // namespace platform
