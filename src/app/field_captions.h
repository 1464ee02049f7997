#pragma once

#include "common/language.h"

#include <QStringView>

#include <array>

// A text of the window in both its languages.
struct BilingualText {
    QStringView italian;
    QStringView english;

    QStringView text(Language language) const {
        return language == Language::Italian ? italian : english;
    }
};

// The captions of the eight field labels, in the order the language switch sets them:
// Label1 to Label7, then Label9.
extern const std::array<BilingualText, 8> kFieldCaptions;

// What each picture shows, as assistive technology reads it: Picture1 to Picture11.
extern const std::array<BilingualText, 11> kPictureNames;

// What the exit button does; it shows only a picture.
extern const BilingualText kExitButtonName;
