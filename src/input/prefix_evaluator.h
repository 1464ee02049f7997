#pragma once

#include "input/field_step.h"

#include <QLocale>
#include <QString>

#include <vector>

// Judges the prefixes of one text as evaluateFieldText() would, but in constant time for
// the shapes a long paste takes (blanks, a sign, digits, one decimal separator, digits,
// blanks), so that dropping the last character of a megabyte-long number one at a time
// stays linear. Anything else falls back to the exact judgement.
class PrefixEvaluator {
public:
    PrefixEvaluator(QString text, const EditField &descriptor, bool mustBePositive,
                    const QLocale &locale);

    FieldStep evaluate(qsizetype length) const;

private:
    struct Shape {
        bool usable = false;
        qsizetype signAt = -1;
        qsizetype integerStart = 0;
        qsizetype integerEnd = 0;
        qsizetype firstSignificant = 0; // first non-zero integer digit, or integerEnd
        bool hasSeparator = false;
        qsizetype fractionStart = 0;
        qsizetype fractionEnd = 0;
        qsizetype firstSignificantFraction = 0; // first non-zero fraction digit, or fractionEnd
        qsizetype blanksEnd = 0;
    };

    std::optional<FieldStep> quick(qsizetype length) const;
    std::optional<FieldStep> bracketLongFraction(const QString &integerPart,
                                                 qsizetype keptDigits) const;
    FieldStep exactly(QStringView text) const;
    qsizetype fractionEndWithoutTrailingZeros(qsizetype end) const;
    void analyse();

    QString m_text;
    EditField m_descriptor;
    bool m_mustBePositive = false;
    QLocale m_locale;
    QChar m_separator;
    Shape m_shape;
    // For each fraction length, that many digits less their trailing zeros.
    std::vector<qsizetype> m_significantFraction;
    // The judgement shared by every prefix with a long fraction, once made.
    mutable std::optional<std::optional<FieldStep>> m_longFraction;
};
