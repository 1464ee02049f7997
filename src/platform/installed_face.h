#pragma once

namespace platform {

// Qt's font database on Linux keeps one face per family and style, whichever fontconfig
// listed last, so with two versions of a family installed (Liberation Sans 1 and 2 on
// Debian 12) it draws with either, and which one differs from system to system. This finds
// the newest installed face of that family and style and, when others share its name,
// registers its file with Qt as an application font, which Qt then prefers to the system's
// faces of that name.
// False, and nothing registered, unless that face is at least of the given major version.
bool registerInstalledFace(const char *family, const char *style, int minimumMajorVersion);

} // namespace platform
