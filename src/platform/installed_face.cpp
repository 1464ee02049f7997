#include "platform/installed_face.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {

namespace {

struct FontconfigDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcObjectSet *objects) const { FcObjectSetDestroy(objects); }
    void operator()(FcFontSet *faces) const { FcFontSetDestroy(faces); }
};
template <typename T>
using Owned = std::unique_ptr<T, FontconfigDeleter>;

} // namespace

bool registerInstalledFace(const char *family, const char *style, int minimumMajorVersion) {
    // Qt lists the system's faces when first asked, and a face of the same family and style
    // listed after this one would take its place: have Qt list them first.
    QFontDatabase::families();
    // A plain listing of that family and style: fontconfig's matching, with its substitution
    // rules, costs several times what the rest of the start-up spends on fonts.
    const Owned<FcPattern> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcPatternAddString(wanted.get(), FC_STYLE, reinterpret_cast<const FcChar8 *>(style));
    const Owned<FcObjectSet> properties(FcObjectSetCreate());
    FcObjectSetAdd(properties.get(), FC_FILE);
    FcObjectSetAdd(properties.get(), FC_FONTVERSION);
    const Owned<FcFontSet> faces(FcFontList(nullptr, wanted.get(), properties.get()));
    if (!faces)
        return false;
    // fontconfig gives a face's version times 65536.
    const FcPattern *newest = nullptr;
    int newestVersion = -1;
    for (int i = 0; i < faces->nfont; ++i) {
        int version = 0;
        if (FcPatternGetInteger(faces->fonts[i], FC_FONTVERSION, 0, &version) == FcResultMatch &&
            version > newestVersion) {
            newest = faces->fonts[i];
            newestVersion = version;
        }
    }
    FcChar8 *file = nullptr;
    if (!newest || newestVersion < minimumMajorVersion * 65536 ||
        FcPatternGetString(newest, FC_FILE, 0, &file) != FcResultMatch)
        return false;
    // Alone, it is the face Qt draws with already.
    if (faces->nfont == 1)
        return true;
    // Registered by its path, Qt reads the face where it lies instead of copying it.
    return QFontDatabase::addApplicationFont(
               QFile::decodeName(reinterpret_cast<const char *>(file))) >= 0;
}

} // namespace platform
