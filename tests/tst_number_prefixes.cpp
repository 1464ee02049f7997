#include "edit/edit_descriptors.h"
#include "input/field_step.h"
#include "input/prefix_evaluator.h"
#include "support/locale_pieces.h"
#include "support/rounding_edges.h"

#include <QRandomGenerator>
#include <QTest>

// Every prefix of a text must be judged exactly as converting that prefix alone judges
// it: the outcome and the value stored, in every locale.

namespace {

struct Field {
    EditField descriptor;
    bool mustBePositive = false;
};

QList<Field> fields() {
    EditDescriptors descriptors;
    descriptors.EditInit();
    return {{descriptors.fldDiaExt, false}, {descriptors.fldSpess, true}};
}

// The first prefix (longest first) judged otherwise than by the conversion itself.
QString firstMismatch(const QString &text, const QLocale &locale) {
    for (const Field &field : fields()) {
        const PrefixEvaluator prefixes(text, field.descriptor, field.mustBePositive, locale);
        for (qsizetype length = text.size(); length >= 0; --length) {
            const FieldStep quick = prefixes.evaluate(length);
            const FieldStep exact = evaluateFieldText(
                QStringView(text).left(length), field.descriptor, field.mustBePositive, locale);
            if (!(quick == exact)) {
                return QStringLiteral("%1 decimals %2: prefix [%3] gives %4/%5, conversion %6/%7")
                    .arg(locale.name())
                    .arg(field.descriptor.Decimals)
                    .arg(text.left(length))
                    .arg(int(quick.outcome))
                    .arg(quick.scaled.value_or(-1))
                    .arg(int(exact.outcome))
                    .arg(exact.scaled.value_or(-1));
            }
        }
    }
    return {};
}

QString randomText(QRandomGenerator &random, const QStringList &pieces, int maxPieces) {
    QString text;
    const int count = random.bounded(maxPieces + 1);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

} // namespace

class TestNumberPrefixes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    // Short texts made of each locale's own pieces, and the families a paste takes.
    void sameAsConversionInEveryLocale() {
        QRandomGenerator random(20261213);
        for (const QLocale &locale : localesThatWriteNumbersApart()) {
            const QStringList pieces = numberPieces(locale);
            const QString zero = locale.zeroDigit();
            const QString nine = pieces[18];
            const QString point = locale.decimalPoint();
            const QString group = locale.groupSeparator();
            const QString minus = locale.negativeSign();
            const QString exponent = locale.exponential();
            QStringList texts{
                nine.repeated(40),
                minus + nine.repeated(3) + group + nine.repeated(3) + group + zero.repeated(3),
                nine + exponent + nine.repeated(30),
                nine + exponent + minus + zero.repeated(20) + nine,
                zero + point + zero.repeated(330) + nine.repeated(5),
                QStringLiteral("\t\u00a0 ") + nine.repeated(4) + QStringLiteral(" \t\u3000"),
                pieces[2] + point + nine.repeated(30) + exponent + pieces[2],
            };
            for (int i = 0; i < 100; ++i)
                texts << randomText(random, pieces, 14);
            // The locale's own writing, grouped, with blanks and stray pieces around it.
            for (int i = 0; i < 60; ++i) {
                const double value = std::ldexp(random.generateDouble(), random.bounded(-40, 60));
                const char format = "feg"[random.bounded(3)];
                QString text = locale.toString(i % 2 ? -value : value, format, random.bounded(12));
                text.prepend(randomText(random, pieces, 2));
                text.append(randomText(random, pieces, 2));
                texts << text;
            }
            for (const QString &text : std::as_const(texts)) {
                const QString mismatch = firstMismatch(text, locale);
                QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            }
        }
    }

    // A locale may be told to refuse group separators, leading zeros in the exponent or
    // trailing zeros after the separator; the reading must refuse them alike.
    void sameAsConversionUnderStricterOptions() {
        QRandomGenerator random(7);
        const QList<QLocale::NumberOptions> options{
            QLocale::RejectGroupSeparator, QLocale::RejectLeadingZeroInExponent,
            QLocale::RejectTrailingZeroesAfterDot,
            QLocale::RejectGroupSeparator | QLocale::RejectLeadingZeroInExponent |
                QLocale::RejectTrailingZeroesAfterDot};
        for (QLocale locale : {QLocale(QLocale::Italian, QLocale::Italy),
                               QLocale(QLocale::English, QLocale::UnitedStates)}) {
            const QString point = locale.decimalPoint();
            const QString group = locale.groupSeparator();
            const QStringList pieces{"0", "0", "1", "5", point, group, "e", "-", "+", " "};
            for (const QLocale::NumberOptions option : options) {
                locale.setNumberOptions(option);
                QStringList texts{"1" + group + "000" + point + "50e0", "1" + point + "0e-05",
                                  "2" + point + "500", "3e+0"};
                for (int i = 0; i < 300; ++i)
                    texts << randomText(random, pieces, 12);
                for (const QString &text : std::as_const(texts)) {
                    const QString mismatch = firstMismatch(text, locale);
                    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
                }
            }
        }
    }

    // Texts that sit on, just above and just below a rounding boundary of a double, with
    // digits far beyond the ones that usually matter.
    void roundingBoundaries_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        // 3000,05 stored times ten lies on 30000,5: the doubles either side of the
        // halfway point between them round to 30000 and 30001.
        const QString middle = halfwayAbove(3000.05).replace(u'.', u',');
        const QString half = halfSmallestDouble().replace(u'.', u',');
        if (middle.isEmpty() || half.isEmpty())
            QSKIP("long double cannot hold the boundaries here");
        const QString tail = QString(150, u'0');
        const QString lower = middle.chopped(1) + QString(QChar(middle.back().unicode() - 1));
        QTest::newRow("halfway") << middle + tail;
        QTest::newRow("just above halfway") << middle + tail + "1";
        QTest::newRow("just below halfway") << lower + QString(150, u'9');
        // Half the smallest double rounds to zero, which is no number; anything above it
        // does not.
        QTest::newRow("half the smallest double") << half + QString(40, u'0');
        QTest::newRow("above half the smallest") << half + QString(40, u'0') + "3";
        QTest::newRow("just below it") << half.chopped(1) + "4" + QString(40, u'9');
        QTest::newRow("negative above half") << "-" + half + "1";
        // Long fractions at a field's limits and around zero.
        QTest::newRow("limit then fours") << "3000,0" + QString(300, u'4');
        QTest::newRow("tie then zeros") << "3000,05" + QString(300, u'0');
        QTest::newRow("tie then a one") << "3000,05" + QString(300, u'0') + "1";
        QTest::newRow("thickness tie") << "0,005" + QString(300, u'0') + "1";
        QTest::newRow("exponent run") << "3,00005" + QString(200, u'0') + "1e" + QString(20, u'0') + "3";
        QTest::newRow("negative exponent run") << "3000050" + QString(200, u'0') + "1e-" + QString(20, u'0') + "4";
        QTest::newRow("grouped") << "3.000,05" + QString(100, u'0');
        // clang-format on
    }

    void roundingBoundaries() {
        QFETCH(QString, text);
        const QString mismatch = firstMismatch(text, QLocale());
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_GUILESS_MAIN(TestNumberPrefixes)
#include "tst_number_prefixes.moc"
