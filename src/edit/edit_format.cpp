#include "edit/edit_format.h"

#include "platform/locale_numbers.h"

#include <cmath>
#include <cstdlib>

namespace {

bool hasPattern(int decimals) {
    return decimals == 1 || decimals == 2 || decimals == 3 || decimals == 6;
}

// ASCII digits in the locale's own digit shapes.
QString localizeDigits(const QString &ascii, const QLocale &locale) {
    if (locale.zeroDigit() == u"0")
        return ascii;
    QString result;
    for (const QChar c : ascii)
        result += c.isDigit() ? locale.toString(c.digitValue()) : QString(c);
    return result;
}

} // namespace

QString EditFormat(const EditField &field, const QLocale &locale) {
    const int decimals = field.Decimals;
    if (!hasPattern(decimals)) {
        return platform::formatPattern(field.Value / std::pow(10.0, decimals), {}, locale);
    }

    const long long value = field.Value; // widened: the lowest int32 has no positive twin
    QString digits = QString::number(std::llabs(value));
    if (digits.size() < decimals + 1)
        digits.prepend(QString(decimals + 1 - digits.size(), u'0'));

    const QString integerPart = localizeDigits(digits.left(digits.size() - decimals), locale);
    const QString fractionPart = localizeDigits(digits.right(decimals), locale);
    const QString sign = value < 0 ? locale.negativeSign() : QString();
    return sign + integerPart + locale.decimalPoint() + fractionPart;
}
