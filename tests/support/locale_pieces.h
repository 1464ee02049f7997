#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QStringList>

// The pieces a locale writes and reads numbers with (its digits, signs, separators,
// exponent symbol) and the blanks and look-alikes that meet them in pasted text.
inline QStringList numberPieces(const QLocale &locale) {
    QStringList pieces;
    const QString zero = locale.zeroDigit();
    const QList<uint> zeroCode = zero.toUcs4();
    for (uint digit = 0; digit < 10; ++digit) {
        const char32_t code = zeroCode.value(0) + digit;
        pieces << QString::fromUcs4(&code, 1);
        pieces << QString(QChar(u'0' + digit));
    }
    pieces << locale.decimalPoint() << locale.groupSeparator() << locale.exponential()
           << locale.positiveSign() << locale.negativeSign() << QStringLiteral("-")
           << QStringLiteral("+") << QStringLiteral("\u2212") << QStringLiteral(".")
           << QStringLiteral(",") << QStringLiteral("e") << QStringLiteral("E")
           << QStringLiteral(" ") << QStringLiteral("\t") << QStringLiteral("\u00a0")
           << QStringLiteral("\u202f") << QStringLiteral("\u3000") << QStringLiteral("\n")
           << QStringLiteral("x");
    pieces.removeAll(QString());
    return pieces;
}

// Every locale Qt knows, one for each distinct way of writing numbers: locales that write
// numbers alike read them alike.
inline QList<QLocale> localesThatWriteNumbersApart() {
    QList<QLocale> result;
    QHash<QString, bool> seen;
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : all) {
        const QString key = QStringList{locale.decimalPoint(),
                                        locale.groupSeparator(),
                                        locale.exponential(),
                                        locale.positiveSign(),
                                        locale.negativeSign(),
                                        locale.zeroDigit(),
                                        locale.toString(1234567890123456789LL),
                                        QString::number(int(locale.numberOptions()))}
                                .join(u'|');
        if (!seen.contains(key)) {
            seen.insert(key, true);
            result << locale;
        }
    }
    return result;
}
