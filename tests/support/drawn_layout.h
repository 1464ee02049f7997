#pragma once

#include <QRect>

#include <array>

// Where each control of the window was drawn, in pixels at 96 dpi (15 twips to the pixel),
// written out from the drawing rather than taken from the program's own table. At other
// densities these are the logical pixels.
struct Placement {
    const char *name;
    const char *parent;
    QRect pixels;
};

inline const std::array<Placement, 38> kDrawn{{
    {"Picture2", "form1", {8, 8, 569, 420}},
    {"Picture1", "form1", {584, 8, 353, 305}},
    // 1600 twips are 106.7 pixels; the bottom edge, at 6400 twips, rounds to 427.
    {"Picture3", "form1", {584, 320, 353, 107}},
    {"Label7", "form1", {64, 448, 105, 17}},
    {"Combo1", "form1", {176, 448, 161, 24}},
    {"Picture4", "form1", {16, 472, 41, 33}},
    {"Label1", "form1", {64, 480, 153, 17}},
    {"txtDiaExt", "form1", {240, 480, 81, 19}},
    {"Picture5", "form1", {16, 504, 41, 33}},
    {"Label2", "form1", {64, 512, 153, 17}},
    {"txtDiaInt", "form1", {240, 512, 81, 19}},
    {"Picture6", "form1", {16, 536, 41, 33}},
    {"Label3", "form1", {64, 544, 153, 17}},
    {"txtLargh", "form1", {240, 544, 81, 19}},
    {"Picture7", "form1", {16, 568, 41, 33}},
    {"Label4", "form1", {64, 576, 177, 17}},
    {"txtSpess", "form1", {240, 576, 81, 19}},
    {"Label9", "form1", {424, 448, 169, 17}},
    {"txtPesoSpec", "form1", {600, 448, 81, 19}},
    {"Picture9", "form1", {376, 472, 41, 33}},
    {"Label5", "form1", {424, 480, 153, 17}},
    {"txtPeso", "form1", {600, 480, 81, 19}},
    {"Picture8", "form1", {376, 504, 41, 33}},
    {"Label6", "form1", {424, 512, 169, 17}},
    {"txtLungh", "form1", {600, 512, 81, 19}},
    {"Picture10", "form1", {376, 544, 43, 30}},
    {"Option1_0", "form1", {432, 552, 65, 17}},
    {"Picture11", "form1", {376, 576, 43, 30}},
    {"Option1_1", "form1", {432, 584, 73, 17}},
    {"Command1", "form1", {600, 552, 97, 49}},
    {"Frame1", "form1", {712, 432, 225, 169}},
    {"Label15", "Frame1", {16, 16, 145, 17}},
    {"Label8", "Frame1", {16, 40, 129, 17}},
    {"Label10", "Frame1", {16, 56, 169, 17}},
    {"Label11", "Frame1", {16, 80, 121, 17}},
    {"Label12", "Frame1", {16, 96, 113, 17}},
    {"Label13", "Frame1", {16, 120, 193, 17}},
    {"Label14", "Frame1", {16, 136, 185, 17}},
}};
