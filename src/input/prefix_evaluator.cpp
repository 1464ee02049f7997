#include "input/prefix_evaluator.h"

#include <limits>

namespace {

using platform::ParsedNumber;

// From this many significant digits on, the digits that follow move a value by less than
// half the gap between two doubles.
constexpr std::int64_t kShortDigits = 24;
// Digits that decide every rounding of a value from 1e-10 up: the boundaries between
// doubles there have at most 79 significant digits.
constexpr std::int64_t kMiddleDigits = 100;
constexpr std::int64_t kMiddleFrom = -10;
// Digits that decide any rounding, down to half the smallest double (752 digits).
constexpr std::int64_t kAllDigits = 800;
// Powers of ten of the first significant digit: from kOverflow up no double holds the
// value; at kUnderflowEdge it may round to zero or not; below, it always does.
constexpr std::int64_t kOverflow = 309;
constexpr std::int64_t kUnderflowEdge = -324;
// A field's scaled value saturates from 10^10 up and rounds to 0 below 0.1.
constexpr std::int64_t kSaturatedScaled = 10;
constexpr std::int64_t kZeroScaled = -2;

} // namespace

PrefixEvaluator::PrefixEvaluator(QStringView text, const EditField &descriptor, bool mustBePositive,
                                 const QLocale &locale)
    : m_prefixes(text, locale)
    , m_descriptor(descriptor)
    , m_mustBePositive(mustBePositive) {}

FieldStep PrefixEvaluator::evaluate(qsizetype length) const {
    return judge(m_prefixes.at(length));
}

FieldStep PrefixEvaluator::judge(const Number &number) const {
    using Kind = ParsedNumber::Kind;
    const double sign = number.negative ? -1.0 : 1.0;
    const std::int64_t scaled = number.exponent + m_descriptor.Decimals;
    switch (number.kind) {
    case Number::Kind::NotANumber:
        return {};
    case Number::Kind::Zero:
        return judgeNumber({Kind::Finite, sign * 0.0}, m_descriptor, m_mustBePositive);
    case Number::Kind::Nonzero:
        break;
    }
    // Wherever no rounding can tell two values apart, one stands in for all of them.
    if (number.exponent >= kOverflow) {
        return judgeNumber({Kind::Overflow, sign * std::numeric_limits<double>::infinity()},
                           m_descriptor, m_mustBePositive);
    }
    if (scaled >= kSaturatedScaled)
        return judgeNumber({Kind::Finite, sign * 1e300}, m_descriptor, m_mustBePositive);
    if (number.exponent < kUnderflowEdge)
        return {}; // rounds to zero, which QLocale refuses for nonzero digits
    if (number.exponent == kUnderflowEdge)
        return exactly(number, kAllDigits);
    if (scaled <= kZeroScaled)
        return judgeNumber({Kind::Finite, sign * 1e-300}, m_descriptor, m_mustBePositive);
    return exactly(number, number.exponent >= kMiddleFrom ? kMiddleDigits : kAllDigits);
}

FieldStep PrefixEvaluator::exactly(const Number &number, std::int64_t maxDigits) const {
    if (number.inFraction && number.digits > kShortDigits)
        return longFraction(number, maxDigits);
    if (m_lastConverted && m_lastConverted->exponent == number.exponent &&
        m_lastConverted->digits == number.digits) {
        return m_lastConverted->step;
    }
    const FieldStep step = converted(number, number.digits, maxDigits);
    m_lastConverted = Converted{number.exponent, number.digits, step};
    return step;
}

FieldStep PrefixEvaluator::longFraction(const Number &number, std::int64_t maxDigits) const {
    if (!m_longFraction) {
        // Every such prefix shares the sign, the exponent and the first digits.
        LongFraction fraction;
        std::int64_t shorter = kShortDigits;
        std::int64_t longer = m_prefixes.significantDigits();
        fraction.shorter = converted(number, shorter, maxDigits);
        fraction.longer = converted(number, longer, maxDigits);
        if (fraction.shorter == fraction.longer) {
            fraction.firstLonger = shorter;
        } else {
            // The values grow (or shrink) with the digits kept, so the judgement changes
            // once: find where.
            while (longer - shorter > 1) {
                const std::int64_t middle = shorter + (longer - shorter) / 2;
                if (converted(number, middle, maxDigits) == fraction.longer)
                    longer = middle;
                else
                    shorter = middle;
            }
            fraction.firstLonger = longer;
        }
        m_longFraction = fraction;
    }
    return number.digits >= m_longFraction->firstLonger ? m_longFraction->longer
                                                        : m_longFraction->shorter;
}

FieldStep PrefixEvaluator::converted(const Number &number, std::int64_t digits,
                                     std::int64_t maxDigits) const {
    return judgeNumber(m_prefixes.convert(number.negative, number.exponent, digits, maxDigits),
                       m_descriptor, m_mustBePositive);
}
