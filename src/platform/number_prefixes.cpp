#include "platform/number_prefixes.h"

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <climits>

namespace platform {

namespace {

// QLocale keeps its digit grouping to itself; its formatting shows it.
struct Grouping {
    qsizetype least = 3;  // digits after the last separator
    qsizetype higher = 3; // digits between two separators
    qsizetype top = 1;    // fewest digits before the first separator
};

QList<qsizetype> groupSizes(const QLocale &plain, const QString &group, int digits) {
    qlonglong value = 1;
    for (int i = 1; i < digits; ++i)
        value *= 10;
    QList<qsizetype> sizes;
    const QString text = plain.toString(value);
    for (const QStringView part : QStringView(text).split(group))
        sizes.append(part.toUcs4().size());
    return sizes;
}

Grouping groupingOf(const QLocale &locale, const QString &group) {
    Grouping grouping;
    if (group.isEmpty())
        return grouping; // a separator that no character equals
    QLocale plain(locale);
    plain.setNumberOptions(QLocale::DefaultNumberOptions);
    constexpr int kWidest = 19; // digits of the widest qlonglong power of ten
    const QList<qsizetype> widest = groupSizes(plain, group, kWidest);
    // Every locale Qt 6.4 knows groups within 19 digits; the guesses below are for one
    // that would not.
    if (widest.size() < 2) {
        grouping.top = kWidest + 1;
        return grouping;
    }
    grouping.least = widest.last();
    for (int digits = 1; digits <= kWidest; ++digits) {
        if (groupSizes(plain, group, digits).size() > 1) {
            grouping.top = digits - grouping.least;
            break;
        }
    }
    grouping.higher =
        widest.size() > 2 ? widest[widest.size() - 2] : kWidest - grouping.least - grouping.top + 1;
    return grouping;
}

struct Symbols {
    explicit Symbols(const QLocale &locale)
        : positive(locale.positiveSign())
        , negative(locale.negativeSign())
        , decimal(locale.decimalPoint())
        , exponential(locale.exponential())
        , group(locale.groupSeparator())
        , zero(locale.zeroDigit().toUcs4().value(0))
        , blankGroups(group == u"\u00a0" || group == u"\u202f")
        , grouping(groupingOf(locale, group))
        , options(locale.numberOptions())
        // QLocale passes Latin letters on to the parser, which takes e as an exponent mark
        // whatever the locale's own is; yet in some locales the small e never gets there,
        // for reasons QLocale does not publish. A three-character conversion tells.
        , lowerE(parseNumber(u"1e1", locale).isNumber())
        , upperE(parseNumber(u"1E1", locale).isNumber()) {}

    QString positive;
    QString negative;
    QString decimal;
    QString exponential;
    QString group;
    char32_t zero = U'0';
    bool blankGroups = false;
    Grouping grouping;
    QLocale::NumberOptions options;
    bool lowerE = false;
    bool upperE = false;
};

// The plain form of one character (or surrogate pair), as QLocale maps it before parsing;
// 0 where QLocale stops reading.
char plainForm(QStringView in, const Symbols &s, bool *exponentMark) {
    *exponentMark = false;
    if (in == s.positive || in == u"+")
        return '+';
    if (in == s.negative || in == u"-" || in == u"\u2212")
        return '-';
    if (in == s.decimal)
        return '.';
    if (in.compare(s.exponential, Qt::CaseInsensitive) == 0) {
        *exponentMark = true;
        return 'e';
    }
    if (in == s.group || (s.blankGroups && in == u" "))
        return ',';
    const char32_t c = in.size() == 2 ? QChar::surrogateToUcs4(in[0], in[1]) : in[0].unicode();
    if (s.zero == U'\u3007') {
        // Suzhou digits are not contiguous; QLocale maps all but zero below '0'.
        if (c == s.zero)
            return '0';
        if (c > U'\u3020' && c <= U'\u3029')
            return char(c - U'\u3020');
    } else if (s.zero <= c && c < s.zero + 10) {
        return char('0' + (c - s.zero));
    }
    if (c >= U'0' && c <= U'9')
        return char(c);
    // Every other letter, the list separator and the percent sign reach the parser, which
    // refuses them all but e; stopping here refuses the same texts.
    if ((s.lowerE && in == u"e") || (s.upperE && in == u"E"))
        return 'e';
    return 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The plain decimal parser's grammar: [sign] (digits [. digits] | . digits) [e [sign] digits].
enum class Parse {
    Start,
    Sign,
    Integer,
    LonePoint,
    Fraction,
    Mark,
    MarkSign,
    ExponentDigits,
    Junk
};

Parse nextParse(Parse state, char c) {
    const bool digit = isDigit(c);
    const bool sign = c == '+' || c == '-';
    switch (state) {
    case Parse::Start:
        if (sign)
            return Parse::Sign;
        [[fallthrough]];
    case Parse::Sign:
        return digit ? Parse::Integer : c == '.' ? Parse::LonePoint : Parse::Junk;
    case Parse::Integer:
        return digit      ? Parse::Integer
               : c == '.' ? Parse::Fraction
               : c == 'e' ? Parse::Mark
                          : Parse::Junk;
    case Parse::LonePoint:
        return digit ? Parse::Fraction : Parse::Junk;
    case Parse::Fraction:
        return digit ? Parse::Fraction : c == 'e' ? Parse::Mark : Parse::Junk;
    case Parse::Mark:
        return sign ? Parse::MarkSign : digit ? Parse::ExponentDigits : Parse::Junk;
    case Parse::MarkSign:
    case Parse::ExponentDigits:
        return digit ? Parse::ExponentDigits : Parse::Junk;
    case Parse::Junk:
        break;
    }
    return Parse::Junk;
}

bool inMantissa(Parse state) {
    return state == Parse::Start || state == Parse::Sign || state == Parse::Integer ||
           state == Parse::LonePoint || state == Parse::Fraction;
}

} // namespace

NumberPrefixes::NumberPrefixes(QStringView text, const QLocale &locale) {
    read(text, locale);
}

void NumberPrefixes::read(QStringView text, const QLocale &locale) {
    const qsizetype size = text.size();
    m_trimmedEnd.resize(size + 1);
    m_trimmedEnd[0] = 0;
    for (qsizetype i = 0; i < size; ++i)
        m_trimmedEnd[i + 1] = text[i].isSpace() ? m_trimmedEnd[i] : std::int32_t(i + 1);
    while (m_start < size && text[m_start].isSpace())
        ++m_start;
    m_plainLength.assign(size - m_start + 1, -1);

    const Symbols symbols(locale);
    const Grouping &grouping = symbols.grouping;
    const bool checkGroups = !(symbols.options & QLocale::RejectGroupSeparator);
    const bool rejectExponentZero = symbols.options & QLocale::RejectLeadingZeroInExponent;
    const bool rejectTrailingZero = symbols.options & QLocale::RejectTrailingZeroesAfterDot;

    // Second stage: the decimal parser, fed one plain character at a time.
    Parse parse = Parse::Start;
    bool exponentNegative = false;
    qsizetype plainLength = 0;
    char lastPlain = 0;
    m_accepted.push_back(0);
    const auto feed = [&](char c) {
        const Parse before = parse;
        parse = nextParse(parse, c);
        if (before == Parse::Start && c == '-')
            m_negative = true;
        if (c == '.' && parse != Parse::Junk)
            m_pointAt = plainLength;
        if (c == 'e' && parse == Parse::Mark)
            m_exponentAt = plainLength;
        if (before == Parse::Mark && c == '-')
            exponentNegative = true;
        if (isDigit(c) && inMantissa(before)) {
            if (m_firstNonzero < 0 && c != '0')
                m_firstNonzero = plainLength;
            if (m_firstNonzero >= 0)
                m_significant.push_back(c);
        }
        if (parse == Parse::ExponentDigits) {
            if (m_exponentDigitsAt < 0)
                m_exponentDigitsAt = plainLength;
            // Saturates where the parser saturates, far beyond any double.
            constexpr std::int32_t kMaxExponent = INT_MAX / 2;
            const std::int32_t read = m_exponentValue.empty() ? 0 : m_exponentValue.back();
            const int digit = c - '0';
            const bool saturated = read >= kMaxExponent / 10 &&
                                   !(read == kMaxExponent / 10 && digit <= kMaxExponent % 10);
            m_exponentValue.push_back(saturated ? kMaxExponent : read * 10 + digit);
        }
        ++plainLength;
        lastPlain = c;
        m_accepted.push_back(parse == Parse::Integer || parse == Parse::Fraction ||
                             parse == Parse::ExponentDigits);
    };

    // First stage: the locale's characters to plain ones, with its group checks.
    struct PlainChar {
        bool known = false;
        bool exponentMark = false;
        char out = 0;
    };
    std::array<PlainChar, 0x80> asciiChars{};
    QHash<char16_t, PlainChar> otherChars;
    qsizetype digitsInGroup = 0;
    bool pointSeen = false;
    bool exponentSeen = false;
    bool digitsStarted = false;
    qsizetype lastSeparator = -1;
    for (qsizetype at = m_start; at < size;) {
        const qsizetype width = text[at].isHighSurrogate() ? 2 : 1;
        if (at + width > size)
            break;
        const qsizetype index = at - m_start;
        bool exponentMark = false;
        char out = 0;
        if (width == 1) {
            // A character's plain form depends on the character alone: work it out once.
            const char16_t unit = text[at].unicode();
            PlainChar &known = unit < 0x80 ? asciiChars[unit] : otherChars[unit];
            if (!known.known) {
                known.out = plainForm(text.mid(at, 1), symbols, &known.exponentMark);
                known.known = true;
            }
            out = known.out;
            exponentMark = known.exponentMark;
        } else {
            out = plainForm(text.mid(at, width), symbols, &exponentMark);
        }
        if (out == 0)
            break;
        if (out == '.') {
            if (pointSeen || exponentSeen)
                break;
            pointSeen = true;
        } else if (exponentMark) {
            exponentSeen = true;
        }
        bool refusesLonger = false;
        if (rejectExponentZero && exponentSeen && out == '0' && !isDigit(lastPlain))
            refusesLonger = true; // allowed only as the very last character
        if (rejectTrailingZero && pointSeen && exponentMark && lastPlain == '0')
            break;
        if (checkGroups) {
            if (!digitsStarted && isDigit(out)) {
                digitsStarted = true;
                ++digitsInGroup;
            } else if (out == ',') {
                if (pointSeen || exponentSeen)
                    break;
                if (lastSeparator == -1) {
                    if (!digitsStarted || grouping.top > digitsInGroup ||
                        digitsInGroup >= grouping.higher + grouping.top) {
                        break;
                    }
                } else if (digitsInGroup != grouping.higher) {
                    break;
                }
                lastSeparator = index;
                digitsInGroup = 0;
                at += width; // dropped; a text may not end on it
                continue;
            } else if (out == '.' || exponentMark) {
                if (lastSeparator != -1 && digitsInGroup != grouping.least)
                    break;
                lastSeparator = -1;
            } else if (isDigit(out)) {
                ++digitsInGroup;
            }
        }
        feed(out);
        if (parse == Parse::Junk)
            break; // nothing longer parses either
        at += width;
        const qsizetype length = at - m_start;
        bool complete = true;
        if (checkGroups && lastSeparator != -1 && digitsInGroup != grouping.least)
            complete = false;
        if (rejectTrailingZero && pointSeen && !exponentSeen && lastPlain == '0')
            complete = false;
        if (refusesLonger && index < length - 1)
            complete = false;
        m_plainLength[length] = complete ? std::int32_t(plainLength) : -1;
        if (refusesLonger)
            break;
    }
    if (m_exponentDigitsAt >= 0 && exponentNegative) {
        for (std::int32_t &value : m_exponentValue)
            value = -value;
    }
}

NumberPrefixes::Number NumberPrefixes::at(qsizetype length) const {
    const qsizetype end = m_trimmedEnd[length];
    if (end <= m_start)
        return {};
    const std::int32_t plainLength = m_plainLength[end - m_start];
    if (plainLength < 0 || !m_accepted[plainLength])
        return {};

    Number number;
    number.negative = m_negative;
    const bool withExponent = m_exponentAt >= 0 && plainLength > m_exponentAt;
    const qsizetype mantissaEnd = withExponent ? m_exponentAt : plainLength;
    if (m_firstNonzero < 0 || m_firstNonzero >= mantissaEnd) {
        number.kind = Number::Kind::Zero;
        return number;
    }
    number.kind = Number::Kind::Nonzero;
    const bool withPoint = m_pointAt >= 0 && m_pointAt < mantissaEnd;
    if (withPoint && m_pointAt < m_firstNonzero) {
        number.digits = mantissaEnd - m_firstNonzero;
        number.exponent = -(m_firstNonzero - m_pointAt);
    } else {
        number.digits = mantissaEnd - m_firstNonzero - (withPoint ? 1 : 0);
        number.exponent = (withPoint ? m_pointAt : mantissaEnd) - m_firstNonzero - 1;
    }
    if (withExponent)
        number.exponent += m_exponentValue[plainLength - m_exponentDigitsAt - 1];
    number.inFraction = withPoint && !withExponent;
    return number;
}

ParsedNumber NumberPrefixes::convert(bool negative, std::int64_t exponent, std::int64_t digits,
                                     std::int64_t maxDigits) const {
    const std::int64_t kept = std::min(digits, maxDigits);
    bool dropped = false;
    if (digits > kept) {
        auto known = std::find_if(m_firstNonzeroFrom.begin(), m_firstNonzeroFrom.end(),
                                  [&](const auto &entry) { return entry.first == kept; });
        if (known == m_firstNonzeroFrom.end()) {
            std::int64_t i = kept;
            while (i < significantDigits() && m_significant[i] == '0')
                ++i;
            m_firstNonzeroFrom.emplace_back(kept, i);
            known = m_firstNonzeroFrom.end() - 1;
        }
        dropped = known->second < digits;
    }
    std::int64_t written = kept;
    if (!dropped) {
        while (written > 0 && m_significant[written - 1] == '0')
            --written;
    }
    QString canonical;
    canonical.reserve(written + 24);
    if (negative)
        canonical += u'-';
    canonical += QLatin1StringView(m_significant.data(), written);
    if (dropped) {
        canonical += u'1';
        ++written;
    }
    canonical += u'e';
    canonical += QString::number(exponent + 1 - written);
    static const QLocale c = QLocale::c();
    return parseNumber(canonical, c);
}

} // namespace platform
