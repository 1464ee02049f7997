#pragma once

#include <cstdint>

// A numeric field's value and limits as integers scaled by 10^Decimals, so that range
// checks never meet a floating-point edge (a specific weight of 7,85 is held as 785).
struct EditField {
    std::int32_t Value = 0;
    std::int32_t MaxValue = 0;
    std::int32_t MinValue = 0;
    std::uint8_t Decimals = 0;
    // Widest text of the value: the length of MaxValue as EditFormat writes it.
    std::uint8_t MaxLen = 0;
};

// Whether a value lies outside its descriptor's limits; the limits themselves are allowed.
inline bool isOutsideLimits(const EditField &field) {
    return field.Value > field.MaxValue || field.Value < field.MinValue;
}
