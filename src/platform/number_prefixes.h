#pragma once

#include "platform/locale_numbers.h"

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What every prefix of one text stands for under QLocale::toDouble(), read in one pass.
//
// Converting each prefix of a long text again costs time that grows with the square of
// its length. QLocale reads a text in two stages that both go strictly left to right: it
// trims the blanks at both ends and maps each character to a plain form (the locale's
// digits, signs, separators and exponent symbol; group separators are checked against the
// locale's grouping and dropped), then a plain decimal parser reads the result. So one
// pass that keeps the state of both stages after every character tells, for each prefix,
// whether it is a number and which: its sign, its significant digits and the power of ten
// of the first one. The locale's own comparisons are used for every character, so native
// digits, signs of two characters, exponent symbols such as "×10^" and blanks as group
// separators read exactly as QLocale reads them.
//
// The exact double of a prefix then comes from QLocale::c() on a short canonical text:
// digits beyond a few hundred can only tip a rounding through whether any of them is not
// zero, which a final 1 stands in for, as the decimal parser itself does.
class NumberPrefixes {
public:
    NumberPrefixes(QStringView text, const QLocale &locale);

    struct Number {
        enum class Kind { NotANumber, Zero, Nonzero };
        Kind kind = Kind::NotANumber;
        bool negative = false;
        // Nonzero: the power of ten of the first significant digit, so that the value lies
        // in [10^exponent, 10^(exponent + 1)).
        std::int64_t exponent = 0;
        // Significant digits, from the first that is not zero; trailing zeros counted.
        std::int64_t digits = 0;
        // Ends among the digits after the decimal separator, with no exponent part: every
        // such prefix shares the first digits and the exponent, only its length differs.
        bool inFraction = false;
    };

    Number at(qsizetype length) const;

    // The most significant digits any prefix can have.
    std::int64_t significantDigits() const { return std::int64_t(m_significant.size()); }

    // The conversion of a nonzero number cut to `digits` significant digits of this text,
    // made exactly through a canonical text of at most maxDigits digits and a final 1 for
    // any nonzero digit cut beyond them. Exact whenever no rounding boundary of a double
    // needs more than maxDigits digits near that exponent.
    ParsedNumber convert(bool negative, std::int64_t exponent, std::int64_t digits,
                         std::int64_t maxDigits) const;

private:
    void read(QStringView text, const QLocale &locale);

    qsizetype m_start = 0; // first character that is not a blank
    // For each prefix length: the length without its trailing blanks.
    std::vector<std::int32_t> m_trimmedEnd;
    // For each length of the trimmed text: how long its plain form is, or -1 when the
    // first stage already refuses it.
    std::vector<std::int32_t> m_plainLength;
    // For each length of the plain form: whether the decimal parser accepts it.
    std::vector<std::uint8_t> m_accepted;
    // For each plain length inside the exponent's digits: the exponent read so far.
    std::vector<std::int32_t> m_exponentValue;
    qsizetype m_exponentDigitsAt = -1;
    bool m_negative = false;
    qsizetype m_pointAt = -1;      // plain index of the decimal separator
    qsizetype m_exponentAt = -1;   // plain index of the exponent mark
    qsizetype m_firstNonzero = -1; // plain index of the first nonzero digit before it
    std::string m_significant;     // digits from that one on, separator left out
    // Where the first nonzero significant digit at or after a given one is, once asked.
    mutable std::vector<std::pair<std::int64_t, std::int64_t>> m_firstNonzeroFrom;
};

} // namespace platform
