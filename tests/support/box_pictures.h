#pragma once

#include <QTest>

#include <array>

// The picture files each picture box of the window shows, as the window was drawn: the
// plain drawing and the double-density one beside it.
struct BoxPicture {
    const char *box;
    const char *plain;
    const char *dense;
};

inline constexpr std::array<BoxPicture, 11> kBoxPictures{{
    {"Picture1", ":/images/feeder.jpg", ":/images/feeder@2x.jpg"},
    {"Picture2", ":/images/line.jpg", ":/images/line@2x.jpg"},
    {"Picture3", ":/images/logo.jpg", ":/images/logo@2x.jpg"},
    {"Picture4", ":/images/dia_ext.bmp", ":/images/dia_ext@2x.bmp"},
    {"Picture5", ":/images/dia_int.bmp", ":/images/dia_int@2x.bmp"},
    {"Picture6", ":/images/width.bmp", ":/images/width@2x.bmp"},
    {"Picture7", ":/images/thickness.bmp", ":/images/thickness@2x.bmp"},
    {"Picture8", ":/images/length.bmp", ":/images/length@2x.bmp"},
    {"Picture9", ":/images/weight.bmp", ":/images/weight@2x.bmp"},
    {"Picture10", ":/images/flag_it.gif", ":/images/flag_it@2x.gif"},
    {"Picture11", ":/images/flag_uk.gif", ":/images/flag_uk@2x.gif"},
}};

// The exit button's picture.
inline constexpr BoxPicture kExitPicture{"Command1", ":/images/exit.bmp", ":/images/exit@2x.bmp"};

// One row per box, named after it, with its picture's files in the columns "resource" (the
// plain drawing) and "dense"; the exit button's too when asked.
inline void addBoxPictureRows(bool withExitButton = false) {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("dense");
    for (const BoxPicture &picture : kBoxPictures) {
        QTest::newRow(picture.box)
            << QString::fromLatin1(picture.plain) << QString::fromLatin1(picture.dense);
    }
    if (withExitButton) {
        QTest::newRow(kExitPicture.box)
            << QString::fromLatin1(kExitPicture.plain) << QString::fromLatin1(kExitPicture.dense);
    }
}
