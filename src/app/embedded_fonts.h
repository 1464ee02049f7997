#pragma once

// The window's captions were sized for one face's widths. The program carries a free face
// of exactly those widths, Liberation Sans in the styles the window uses, so that they fit
// whatever fonts the system has.
inline constexpr char kEmbeddedFace[] = "Liberation Sans";

// Makes the carried faces available to the application; call before the window sets its
// fonts. Registers them once however often it is called. False if a face failed to load.
bool registerEmbeddedFonts();
