#pragma once

#include "common/language.h"

#include <QStringView>

#include <array>

// The captions of the eight field labels in both languages.
struct FieldCaption {
    QStringView italian;
    QStringView english;

    QStringView text(Language language) const {
        return language == Language::Italian ? italian : english;
    }
};

// In the order the language switch sets them: Label1 to Label7, then Label9.
extern const std::array<FieldCaption, 8> kFieldCaptions;
