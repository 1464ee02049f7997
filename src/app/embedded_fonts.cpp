#include "app/embedded_fonts.h"

#include <QFontDatabase>
#include <QString>

#include <array>

namespace {

// Built into the resources from the system's font package (see src/CMakeLists.txt).
constexpr std::array kFaceFiles{
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSans-Italic.ttf",
};

bool registerOnce() {
    bool all = true;
    for (const char *file : kFaceFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
            qWarning("Could not load the font %s", file);
            all = false;
        }
    }
    return all;
}

} // namespace

bool registerEmbeddedFonts() {
    // The font database belongs to the process, so the registration does too.
    static const bool registered = registerOnce();
    return registered;
}
