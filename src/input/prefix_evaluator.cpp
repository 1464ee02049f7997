#include "input/prefix_evaluator.h"

#include <algorithm>

namespace {

// Below this length a text is cheap to judge exactly.
constexpr qsizetype kShortText = 64;
// Integer digits from which any number is far beyond every field's limits.
constexpr qsizetype kHugeIntegerDigits = 7;
constexpr double kHugeMagnitude = 1e6;
// Significant fraction digits kept when bracketing a long fraction between two numbers.
constexpr qsizetype kBracketDigits = 30;
// Below 1e-300 a double may lose precision or underflow; such texts are judged exactly.
constexpr qsizetype kSafeLeadingZeros = 300;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The decimal text one unit higher in its last digit ("1,29" -> "1,30", "9,9" -> "10,0").
QString incrementLastDigit(QString number, QChar separator) {
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        if (number[i] == separator || !isAsciiDigit(number[i]))
            continue;
        if (number[i] != u'9') {
            number[i] = QChar(number[i].unicode() + 1);
            return number;
        }
        number[i] = u'0';
    }
    const qsizetype firstDigit = (!number.isEmpty() && !isAsciiDigit(number[0])) ? 1 : 0;
    number.insert(firstDigit, u'1');
    return number;
}

} // namespace

PrefixEvaluator::PrefixEvaluator(QString text, const EditField &descriptor, bool mustBePositive,
                                 const QLocale &locale)
    : m_text(std::move(text))
    , m_descriptor(descriptor)
    , m_mustBePositive(mustBePositive)
    , m_locale(locale) {
    // Short texts are always judged exactly; a keystroke should not pay for the shape.
    if (m_text.size() > kShortText)
        analyse();
}

void PrefixEvaluator::analyse() {
    const QString separator = m_locale.decimalPoint();
    const bool plainLocale = m_locale.zeroDigit() == u"0" && separator.size() == 1 &&
                             m_locale.negativeSign() == u"-" && m_locale.positiveSign() == u"+";
    const double factor = scaleFactor(m_descriptor);
    const bool limitsAreSmall = m_descriptor.MaxValue < kHugeMagnitude * factor &&
                                m_descriptor.MinValue > -kHugeMagnitude * factor;
    if (!plainLocale || !limitsAreSmall)
        return;
    m_separator = separator.front();

    Shape &s = m_shape;
    const qsizetype size = m_text.size();
    qsizetype i = 0;
    while (i < size && m_text[i] == u' ')
        ++i;
    if (i < size && (m_text[i] == u'-' || m_text[i] == u'+'))
        s.signAt = i++;
    s.integerStart = i;
    while (i < size && isAsciiDigit(m_text[i]))
        ++i;
    s.integerEnd = i;
    s.firstSignificant = s.integerStart;
    while (s.firstSignificant < s.integerEnd && m_text[s.firstSignificant] == u'0')
        ++s.firstSignificant;
    s.fractionStart = s.fractionEnd = i;
    if (i < size && m_text[i] == m_separator) {
        s.hasSeparator = true;
        s.fractionStart = ++i;
        while (i < size && isAsciiDigit(m_text[i]))
            ++i;
        s.fractionEnd = i;
    }
    s.firstSignificantFraction = s.fractionStart;
    while (s.firstSignificantFraction < s.fractionEnd && m_text[s.firstSignificantFraction] == u'0')
        ++s.firstSignificantFraction;
    while (i < size && m_text[i] == u' ')
        ++i;
    s.blanksEnd = i;
    // Without integer digits the shape is too odd (",5", "+,5") to shortcut.
    s.usable = s.integerEnd > s.integerStart;

    m_significantFraction.assign(s.fractionEnd - s.fractionStart + 1, 0);
    for (qsizetype n = 1; n < qsizetype(m_significantFraction.size()); ++n) {
        m_significantFraction[n] =
            m_text[s.fractionStart + n - 1] != u'0' ? n : m_significantFraction[n - 1];
    }
}

qsizetype PrefixEvaluator::fractionEndWithoutTrailingZeros(qsizetype end) const {
    return m_shape.fractionStart + m_significantFraction[end - m_shape.fractionStart];
}

FieldStep PrefixEvaluator::exactly(QStringView text) const {
    return evaluateFieldText(text, m_descriptor, m_mustBePositive, m_locale);
}

FieldStep PrefixEvaluator::evaluate(qsizetype length) const {
    const QStringView prefix = QStringView(m_text).left(length);
    if (length <= kShortText)
        return exactly(prefix);
    if (const std::optional<FieldStep> step = quick(length))
        return *step;
    return exactly(prefix);
}

std::optional<FieldStep> PrefixEvaluator::quick(qsizetype length) const {
    const Shape &s = m_shape;
    if (!s.usable || length > s.blanksEnd)
        return std::nullopt;
    // Blanks after the number do not change it.
    const qsizetype shapeEnd = s.hasSeparator ? s.fractionEnd : s.integerEnd;
    const qsizetype end = std::min(length, shapeEnd);
    if (end <= s.integerStart)
        return std::nullopt;

    const bool negative = s.signAt >= 0 && m_text[s.signAt] == u'-';
    const qsizetype integerEnd = std::min(end, s.integerEnd);
    const qsizetype significantDigits = std::max<qsizetype>(0, integerEnd - s.firstSignificant);

    if (significantDigits >= kHugeIntegerDigits) {
        // At least a million: beyond every field, whatever follows.
        if (negative && m_mustBePositive)
            return FieldStep{FieldStep::Outcome::NotPositive, std::nullopt};
        return FieldStep{FieldStep::Outcome::Refused, std::nullopt};
    }

    // The same number without blanks, leading zeros and trailing fraction zeros.
    QString number;
    if (negative)
        number += u'-';
    if (significantDigits > 0)
        number += QStringView(m_text).mid(s.firstSignificant, significantDigits);
    else
        number += u'0';
    const bool hasSeparator = s.hasSeparator && end > s.integerEnd;
    const qsizetype fractionEnd =
        hasSeparator ? fractionEndWithoutTrailingZeros(end) : s.fractionStart;
    const qsizetype fractionLength = fractionEnd - s.fractionStart;
    if (hasSeparator)
        number += m_separator;
    if (number.size() + fractionLength <= kShortText) {
        number += QStringView(m_text).mid(s.fractionStart, fractionLength);
        return exactly(number);
    }

    // A long fraction: bracket the number between two short ones that differ in the
    // last kept digit. Equal judgements at both ends settle it, as rounding is monotonic.
    const qsizetype leadingZeros =
        std::min(s.firstSignificantFraction, fractionEnd) - s.fractionStart;
    if (significantDigits == 0 && leadingZeros >= kSafeLeadingZeros)
        return std::nullopt; // so small that the conversion may underflow
    const qsizetype kept = leadingZeros + kBracketDigits;
    if (fractionLength < kept)
        return bracketLongFraction(number, kept);
    // Every prefix this long shares the same bracket, so it is judged once.
    if (!m_longFraction)
        m_longFraction = bracketLongFraction(number, kept);
    return *m_longFraction;
}

std::optional<FieldStep> PrefixEvaluator::bracketLongFraction(const QString &integerPart,
                                                              qsizetype keptDigits) const {
    const QString low =
        integerPart + QStringView(m_text).mid(m_shape.fractionStart, keptDigits).toString();
    const QString high = incrementLastDigit(low, m_separator);
    const FieldStep atLow = exactly(low);
    if (atLow == exactly(high))
        return atLow;
    return std::nullopt;
}
