#include "app/window_layout.h"

#include <QWidget>

namespace window_layout {

namespace {

int toPixel(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace

QRect toPixels(const TwipRect &twips) {
    const int left = toPixel(twips.left);
    const int top = toPixel(twips.top);
    const int right = toPixel(twips.left + twips.width);
    const int bottom = toPixel(twips.top + twips.height);
    return QRect(left, top, right - left, bottom - top);
}

const std::array<ControlPlacement, 38> kPlacements{{
    {"Picture2", {120, 120, 8535, 6300}},     {"Picture1", {8760, 120, 5295, 4575}},
    {"Picture3", {8760, 4800, 5295, 1600}},   {"Label7", {960, 6720, 1575, 255}},
    {"Combo1", {2640, 6720, 2415, 360}},      {"Picture4", {240, 7080, 615, 495}},
    {"Label1", {960, 7200, 2295, 255}},       {"txtDiaExt", {3600, 7200, 1215, 285}},
    {"Picture5", {240, 7560, 615, 495}},      {"Label2", {960, 7680, 2295, 255}},
    {"txtDiaInt", {3600, 7680, 1215, 285}},   {"Picture6", {240, 8040, 615, 495}},
    {"Label3", {960, 8160, 2295, 255}},       {"txtLargh", {3600, 8160, 1215, 285}},
    {"Picture7", {240, 8520, 615, 495}},      {"Label4", {960, 8640, 2655, 255}},
    {"txtSpess", {3600, 8640, 1215, 285}},    {"Label9", {6360, 6720, 2535, 255}},
    {"txtPesoSpec", {9000, 6720, 1215, 285}}, {"Picture9", {5640, 7080, 615, 495}},
    {"Label5", {6360, 7200, 2295, 255}},      {"txtPeso", {9000, 7200, 1215, 285}},
    {"Picture8", {5640, 7560, 615, 495}},     {"Label6", {6360, 7680, 2535, 255}},
    {"txtLungh", {9000, 7680, 1215, 285}},    {"Picture10", {5640, 8160, 645, 450}},
    {"Option1_0", {6480, 8280, 975, 255}},    {"Picture11", {5640, 8640, 645, 450}},
    {"Option1_1", {6480, 8760, 1095, 255}},   {"Command1", {9000, 8280, 1455, 735}},
    {"Frame1", {10680, 6480, 3375, 2535}},    {"Label15", {240, 240, 2175, 255}},
    {"Label8", {240, 600, 1935, 255}},        {"Label10", {240, 840, 2535, 255}},
    {"Label11", {240, 1200, 1815, 255}},      {"Label12", {240, 1440, 1695, 255}},
    {"Label13", {240, 1800, 2895, 255}},      {"Label14", {240, 2040, 2775, 255}},
}};

void apply(QWidget *window) {
    window->setFixedSize(toPixels(kClientArea).size());
    for (const ControlPlacement &placement : kPlacements) {
        if (auto *control = window->findChild<QWidget *>(QLatin1String(placement.objectName)))
            control->setGeometry(toPixels(placement.twips));
    }
}

} // namespace window_layout
