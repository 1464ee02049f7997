#include "input/prefix_evaluator.h"
#include "platform/locale_numbers.h"
#include "support/editing_model.h"
#include "support/locale_pieces.h"
#include "support/rounding_edges.h"

#include <QRandomGenerator>
#include <QTest>

// The editing rules are checked against a plain recursive model that does what the rules
// say to the letter, nesting once per write. Both must give the same trace.

namespace {

QString randomText(QRandomGenerator &random, qsizetype maxLength, QStringView alphabet) {
    const auto length = random.bounded(int(maxLength) + 1);
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

} // namespace

class TestDimensionFieldEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void sameAsRecursiveModel_data() {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");

        const QStringList limits{
            "0,1", "0,05", "0,04", "0,15", "0,25", "0,75", "0,01", "0,005", "0,0049", "0,125",
            "0,375", "3000", "30000", "3000,04", "3000,05", "3000,06", "3000,1", "2000",
            "2000,05", "2000,06", "20", "20,004", "20,005", "20,006", "20,01", "0", "-1",
            "-0", "0,00", "1.5", "1.2.3", "a.b", "999", "35", "10001", "0,004", "1e3",
            "1e400", "-1e400", " 5 ", ",5", "5,", "2147483647", "99999999999", "-99999",
            QString(40, u'9'), "3000," + QString(80, u'9'), "0," + QString(90, u'0') + "4",
            "-" + QString(70, u'9'), "  " + QString(70, u'8') + "  ", QString(30, u'.'),
            "5" + QString(20, u'.'), "2999," + QString(100, u'9') + "x"};
        for (int f = 0; f < 4; ++f) {
            for (const QString &text : limits)
                QTest::addRow("%s [%s]", kFields[f].name, qPrintable(text)) << f << text;
        }

        QRandomGenerator random(20261212);
        for (int f = 0; f < 4; ++f) {
            for (int i = 0; i < 1500; ++i) {
                const QString text = randomText(random, 12, u"0123456789.,-a 9");
                QTest::addRow("%s random %d [%s]", kFields[f].name, i, qPrintable(text)) << f << text;
            }
            for (int i = 0; i < 60; ++i) {
                const QString text = randomText(random, 90, u"9999999000111.,- ");
                QTest::addRow("%s long %d", kFields[f].name, i) << f << text;
            }
        }
        // clang-format on
    }

    void sameAsRecursiveModel() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QCOMPARE(throughEditor(kFields[field], text), throughModel(kFields[field], text));
    }

    // A few edits told as a user would tell them.
    void examples_data() {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("trace");

        QTest::newRow("pasted 1.5: two recomputations")
            << 0 << "1.5"
            << QStringList{"calcola with 1,5", "calcola with 1,5", "end 1,5 value 15"};
        QTest::newRow("999 into thickness: two warnings, ends as 9")
            << 3 << "999"
            << QStringList{"warning at 999", "warning at 99", "calcola with 9", "end 9 value 900"};
        QTest::newRow("30005 falls back to 3000")
            << 0 << "30005"
            << QStringList{"warning at 30005", "calcola with 3000", "end 3000 value 30000"};
        QTest::newRow("0 typed into empty diameter")
            << 0 << "0" << QStringList{"warning at 0", "end  value 0"};
        QTest::newRow("0,004 into thickness stops at 0,00")
            << 3 << "0,004" << QStringList{"warning at 0,004", "end 0,00 value 0"};
        QTest::newRow("a.b keeps its letters") << 1 << "a.b" << QStringList{"end a,b value 5000"};
        QTest::newRow("a number beyond a double is out of range")
            << 2 << "1e400" << QStringList{"warning at 1e400", "warning at 1e40", "warning at 1e4",
                                           "end 1e value 100000"};
        // clang-format on
    }

    void examples() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, trace);
        QCOMPARE(throughEditor(kFields[field], text), trace);
    }

    void warningsPerEditAreCapped() {
        const QStringList trace = throughEditor(kFields[0], QString(500, u'7'));
        QCOMPARE(trace.filter(QStringLiteral("warning")).size(),
                 DimensionFieldEditor::kMaxWarnings);
        QCOMPARE(trace.last(), finalEntry(QStringLiteral("777"), 7770));
    }

    void writesDoNotGrowWithTheText() {
        EditDescriptors descriptors;
        descriptors.EditInit();
        QStringList trace;
        NotifyingField field(descriptors.fldDiaExt, false, trace);
        // Half a million points and a megabyte of digits: the recursion would nest a
        // million times; here a handful of writes are made.
        field.edit(QString(1 << 19, u'.') + QString(1 << 20, u'9'));
        QVERIFY2(field.writes <= DimensionFieldEditor::kMaxWarnings + 3,
                 qPrintable(QString::number(field.writes)));
        QCOMPARE(field.text(), QString(1 << 19, u',') + QString(1 << 20, u'9'));
        QVERIFY(trace.filter(QStringLiteral("warning")).isEmpty()); // commas: no number

        trace.clear();
        field.edit(QString(1 << 20, u'9'));
        QCOMPARE(trace.filter(QStringLiteral("warning")).size(),
                 DimensionFieldEditor::kMaxWarnings);
        QCOMPARE(field.text(), QStringLiteral("999"));
        QCOMPARE(descriptors.fldDiaExt.Value, 9990);
    }

    void validation_data() {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keepsFocus");
        QTest::addColumn<QStringList>("trace");

        QTest::newRow("empty") << 0 << "" << true << QStringList{"message"};
        QTest::newRow("letters") << 1 << "abc" << true << QStringList{"message"};
        QTest::newRow("zero thickness") << 3 << "0" << true << QStringList{"warning at 0"};
        QTest::newRow("0,00 thickness") << 3 << "0,00" << true << QStringList{"warning at 0,00"};
        QTest::newRow("negative thickness") << 3 << "-1" << true << QStringList{"warning at -1"};
        QTest::newRow("beyond a double") << 0 << "1e400" << true << QStringList{"warning at 1e400"};
        QTest::newRow("beyond 32 bits") << 0 << "9999999999" << true << QStringList{"warning at 9999999999"};
        QTest::newRow("point is not replaced") << 0 << "1.5" << true << QStringList{"message"};
        QTest::newRow("valid") << 2 << "250" << false << QStringList{"calcola with 250"};
        QTest::newRow("highest") << 0 << "3000" << false << QStringList{"calcola with 3000"};
        // clang-format on
    }

    void validation() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, keepsFocus);
        QFETCH(QStringList, trace);

        EditDescriptors descriptors;
        descriptors.EditInit();
        QStringList seen;
        NotifyingField notifying(descriptors.*kFields[field].descriptor,
                                 kFields[field].mustBePositive, seen);
        notifying.place(text);
        QCOMPARE(notifying.m_editor.validate(), keepsFocus);
        QCOMPARE(seen, trace);
        QCOMPARE(notifying.text(), text);
    }

    // A typed point means the locale's decimal separator wherever that is not the point.
    void typedPoint_data() {
        // clang-format off
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("trace");
        QTest::newRow("point is the separator") << QLocale(QLocale::English, QLocale::UnitedStates) << "1.5" << QStringList{"calcola with 1.5", "end 1.5 value 15"};
        QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "1.5" << QStringList{"calcola with 1,5", "calcola with 1,5", "end 1,5 value 15"};
        QTest::newRow("Arabic separator") << QLocale(QLocale::Arabic, QLocale::Egypt) << "1.5" << QStringList{u"calcola with 1\u066b5"_qs, u"calcola with 1\u066b5"_qs, u"end 1\u066b5 value 15"_qs};
        QTest::newRow("Persian digits") << QLocale(QLocale::Persian, QLocale::Iran) << u"\u06f2.\u06f5"_qs << QStringList{u"calcola with \u06f2\u066b\u06f5"_qs, u"calcola with \u06f2\u066b\u06f5"_qs, u"end \u06f2\u066b\u06f5 value 25"_qs};
        QTest::newRow("two points, Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "1.2.3" << QStringList{u"end 1\u066b2\u066b3 value 10000"_qs};
        QTest::newRow("refused, Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << "3000.5" << QStringList{u"warning at 3000\u066b5"_qs, u"calcola with 3000\u066b"_qs, u"calcola with 3000\u066b"_qs, u"end 3000\u066b value 30000"_qs};
        // clang-format on
    }

    void typedPoint() {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QStringList, trace);
        QLocale::setDefault(locale);
        const QStringList byEditor = throughEditor(kFields[0], typed);
        const QStringList byModel = throughModel(kFields[0], typed);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(byEditor, trace);
        QCOMPARE(byModel, trace);
    }

    // Edits of every way of writing numbers, against the model.
    void sameAsRecursiveModelInEveryLocale() {
        QRandomGenerator random(20261213);
        for (const QLocale &locale : localesThatWriteNumbersApart()) {
            QLocale::setDefault(locale);
            QStringList pieces = numberPieces(locale);
            pieces << QStringLiteral(".");
            for (int i = 0; i < 30; ++i) {
                QString text;
                const int count = random.bounded(i < 25 ? 10 : 60);
                for (int piece = 0; piece < count; ++piece)
                    text += pieces[random.bounded(int(pieces.size()))];
                const FieldCase &field = kFields[i % 4];
                const QStringList model = throughModel(field, text);
                const QStringList editor = throughEditor(field, text);
                if (editor != model) {
                    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
                    QCOMPARE(editor, model);
                }
            }
        }
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }

    // One edit's work, counted in characters handed to the exact conversion, stays within
    // a small multiple of the text's length in every locale, whatever the text is built
    // from: the locale's digits, signs, separators, exponent symbol and blanks.
    void workStaysLinearInEveryLocale() {
        // Past a few thousand characters the fixed part of an edit's work (a bounded number
        // of conversions of at most 810 characters) is below one character's share.
        constexpr qsizetype kLength = 3000;
        constexpr double kWorkPerCharacter = 4;
        double mostWork = 0;
        QString worstCase;
        const QString halfway = halfwayAbove(3000.05).replace(u'.', u',');
        const QString half = halfSmallestDouble().replace(u'.', u',');
        const QList<QLocale> all = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : all) {
            QLocale::setDefault(locale);
            const auto digit = [&](int value) {
                const char32_t code = locale.zeroDigit().toUcs4().value(0) + value;
                return QString::fromUcs4(&code, 1);
            };
            // A number written with the locale's own digits and signs.
            const auto written = [&](QStringView ascii) {
                QString text;
                for (const QChar c : ascii) {
                    if (c.isDigit())
                        text += digit(c.digitValue());
                    else if (c == u',')
                        text += locale.decimalPoint();
                    else if (c == u'-')
                        text += locale.negativeSign();
                    else if (c == u'e')
                        text += locale.exponential();
                    else
                        text += c;
                }
                return text;
            };
            const auto run = [&](const QString &piece) {
                QString text;
                while (text.size() < kLength)
                    text += piece;
                return text;
            };
            const QString nines = run(digit(9));
            const QString blanks = run(QStringLiteral("\t\u00a0 \u202f\u3000"));
            const QStringList texts{
                nines,
                run(digit(1)),
                written(u"-") + nines,
                written(u"1e") + nines,
                written(u"1e308") + run(digit(0)),
                written(u"1e-") + run(digit(0)) + digit(5),
                written(u"0,") + run(digit(0)) + digit(1) + nines,
                written(u"0,") + QString(330, digit(0).front()) + nines,
                written(u"3000,05") + run(digit(0)) + digit(1),
                written(u"0,0") + run(digit(0)) + written(u"e") + nines,
                blanks + nines,
                written(u"99999") + blanks,
                QStringLiteral("\t") + written(u"-12,5") + blanks,
                run(digit(9) + locale.groupSeparator() + digit(9)),
                run(written(u"1,e-")),
                run(digit(9) + locale.exponential()),
                // On a rounding boundary of a double, where every digit counts.
                written(halfway) + run(digit(0)) + digit(1),
                written(half) + run(digit(0)) + digit(1),
                written(u"-") + written(half.left(500)) + nines,
            };
            for (int i = 0; i < texts.size(); ++i) {
                EditDescriptors descriptors;
                descriptors.EditInit();
                QStringList trace;
                const FieldCase &field = kFields[i % 4];
                NotifyingField notifying(descriptors.*field.descriptor, field.mustBePositive,
                                         trace);
                const quint64 before = platform::convertedCharacters();
                notifying.edit(texts[i]);
                const double work =
                    double(platform::convertedCharacters() - before) / texts[i].size();
                if (work > mostWork) {
                    mostWork = work;
                    worstCase = QStringLiteral("%1, text %2").arg(locale.name()).arg(i);
                }
                QVERIFY(trace.filter(QStringLiteral("warning")).size() <=
                        DimensionFieldEditor::kMaxWarnings);
            }
        }
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        qInfo("most work in one edit: %.2f characters converted per character of text (%s)",
              mostWork, qPrintable(worstCase));
        QVERIFY2(mostWork <= kWorkPerCharacter, qPrintable(worstCase));
    }

    // The shortcut for long texts must judge every prefix as the exact conversion does.
    void prefixesJudgedExactly_data() {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QRandomGenerator random(7);
        const QStringList shapes{
            "9999999", "3000,", "2999,", "0,", "-", "+", "  ", "20,", "0000000", "1", "0,00"};
        for (int f = 0; f < 4; ++f) {
            for (int i = 0; i < 40; ++i) {
                QString text = shapes[random.bounded(int(shapes.size()))];
                text += randomText(random, 120, u"00000999995123,");
                if (random.bounded(3) == 0)
                    text += QString(random.bounded(5), u' ');
                QTest::addRow("%s %d", kFields[f].name, i) << f << text;
            }
        }
        QTest::addRow("long fraction at the limit") << 0 << "3000,0" + QString(100, u'4');
        QTest::addRow("long fraction at the tie") << 0 << "3000,05" + QString(100, u'0');
        QTest::addRow("just above the tie") << 0 << "3000,05" + QString(100, u'0') + "1";
        QTest::addRow("tiny") << 3 << "0," + QString(30, u'0') + QString(60, u'7');
        QTest::addRow("tinier") << 3 << "0," + QString(250, u'0') + QString(60, u'7');
        QTest::addRow("tiniest") << 0 << "0," + QString(320, u'0') + QString(60, u'7');
        QTest::addRow("negative long fraction") << 1 << "-12," + QString(90, u'3');
        // clang-format on
    }

    void prefixesJudgedExactly() {
        QFETCH(int, field);
        QFETCH(QString, text);
        EditDescriptors descriptors;
        descriptors.EditInit();
        const EditField &descriptor = descriptors.*kFields[field].descriptor;
        const bool positive = kFields[field].mustBePositive;
        const QLocale locale;
        const PrefixEvaluator prefixes(text, descriptor, positive, locale);
        for (qsizetype length = text.size(); length >= 0; --length) {
            const FieldStep quick = prefixes.evaluate(length);
            const FieldStep exact =
                evaluateFieldText(QStringView(text).left(length), descriptor, positive, locale);
            QCOMPARE(quick.outcome, exact.outcome);
            if (quick.scaled)
                QCOMPARE(*quick.scaled, *exact.scaled);
        }
    }
};

QTEST_GUILESS_MAIN(TestDimensionFieldEditor)
#include "tst_dimension_field_editor.moc"
