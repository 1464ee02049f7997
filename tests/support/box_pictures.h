#pragma once

#include <QTest>

#include <array>

// Which picture file each picture box of the window shows.
struct BoxPicture {
    const char *box;
    const char *resource;
};

inline constexpr std::array<BoxPicture, 11> kBoxPictures{{
    {"Picture1", ":/images/feeder.jpg"},
    {"Picture2", ":/images/line.jpg"},
    {"Picture3", ":/images/logo.jpg"},
    {"Picture4", ":/images/dia_ext.bmp"},
    {"Picture5", ":/images/dia_int.bmp"},
    {"Picture6", ":/images/width.bmp"},
    {"Picture7", ":/images/thickness.bmp"},
    {"Picture8", ":/images/length.bmp"},
    {"Picture9", ":/images/weight.bmp"},
    {"Picture10", ":/images/flag_it.gif"},
    {"Picture11", ":/images/flag_uk.gif"},
}};

// One row per box, named after it, with its picture's resource in the column "resource".
inline void addBoxPictureRows() {
    QTest::addColumn<QString>("resource");
    for (const BoxPicture &picture : kBoxPictures)
        QTest::newRow(picture.box) << QString::fromLatin1(picture.resource);
}
