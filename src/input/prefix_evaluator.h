#pragma once

#include "input/field_step.h"
#include "platform/number_prefixes.h"

#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <optional>

// Judges the prefixes of one text as evaluateFieldText() would, each in constant time
// after one linear reading of the text, so that dropping the last character of a
// megabyte-long paste one at a time stays linear whatever the text and the locale.
//
// The value of a prefix only matters where it can fall on either side of a field's limit
// or of zero: far above the limits every value is refused alike, far below them every
// value stores 0, and below a double's smallest value QLocale refuses the text. Only in
// between is the exact conversion asked, on a canonical text of bounded length, and
// every prefix that differs only in digits too far down to matter shares one answer.
// So all the prefixes of one text cost at most about fifty conversions of a few dozen
// characters and 3 + log2(length) of at most 814, whatever the length.
class PrefixEvaluator {
public:
    PrefixEvaluator(QStringView text, const EditField &descriptor, bool mustBePositive,
                    const QLocale &locale);

    FieldStep evaluate(qsizetype length) const;

private:
    using Number = platform::NumberPrefixes::Number;

    FieldStep judge(const Number &number) const;
    FieldStep exactly(const Number &number, std::int64_t maxDigits) const;
    FieldStep longFraction(const Number &number, std::int64_t maxDigits) const;
    FieldStep converted(const Number &number, std::int64_t digits, std::int64_t maxDigits) const;

    platform::NumberPrefixes m_prefixes;
    EditField m_descriptor;
    bool m_mustBePositive = false;

    // The last exact conversion: prefixes that differ only in the exponent's leading
    // zeros, or in trailing blanks, come one after another.
    struct Converted {
        std::int64_t exponent = 0;
        std::int64_t digits = 0;
        FieldStep step;
    };
    mutable std::optional<Converted> m_lastConverted;

    // Prefixes that end deep in the digits after the separator lie within one unit of
    // their first kShortDigits digits, where at most one rounding boundary of a double can
    // fall: they take at most two judgements, the longer ones the second.
    struct LongFraction {
        FieldStep shorter;
        FieldStep longer;
        std::int64_t firstLonger = 0;
    };
    mutable std::optional<LongFraction> m_longFraction;
};
