#include "edit/edit_descriptors.h"
#include "input/dimension_field_editor.h"
#include "input/field_step.h"
#include "input/prefix_evaluator.h"
#include "platform/locale_numbers.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

// The editing rules are checked against a plain recursive model that does what the rules
// say to the letter, nesting once per write. Both must give the same trace: every warning
// with the text in the field at that moment, every recomputation with the text it used,
// and the final text and stored value.

namespace {

using DescriptorMember = EditField EditDescriptors::*;

struct FieldCase {
    const char *name;
    DescriptorMember descriptor;
    bool mustBePositive;
};

const FieldCase kFields[] = {
    {"txtDiaExt", &EditDescriptors::fldDiaExt, false},
    {"txtDiaInt", &EditDescriptors::fldDiaInt, false},
    {"txtLargh", &EditDescriptors::fldLargh, false},
    {"txtSpess", &EditDescriptors::fldSpess, true},
};

QString finalEntry(const QString &text, qint32 value) {
    return QStringLiteral("end %1 value %2").arg(text).arg(value);
}

// The rules as written, recursion and all, with the same limit on warnings per edit.
class RecursiveModel {
public:
    RecursiveModel(EditField &descriptor, bool mustBePositive, QStringList &trace)
        : m_descriptor(descriptor)
        , m_mustBePositive(mustBePositive)
        , m_trace(trace) {}

    void edit(const QString &text) {
        m_warnings = 0;
        write(text);
    }
    QString text() const { return m_text; }

private:
    void write(const QString &text) {
        m_text = text;
        change();
    }

    void change() {
        const qsizetype point = m_text.indexOf(u'.');
        if (point >= 0)
            write(m_text.left(point) + u',' + m_text.mid(point + 1));
        if (!platform::isNumeric(m_text))
            return;
        if (m_mustBePositive && !(platform::toDouble(m_text) > 0))
            return;
        m_descriptor.Value =
            platform::roundToInt32(platform::toDouble(m_text) * scaleFactor(m_descriptor));
        if (m_descriptor.Value > m_descriptor.MaxValue ||
            m_descriptor.Value < m_descriptor.MinValue) {
            if (m_warnings++ < DimensionFieldEditor::kMaxWarnings)
                m_trace << QStringLiteral("warning at %1").arg(m_text);
            write(m_text.left(m_text.size() - 1));
            return;
        }
        m_trace << QStringLiteral("calcola with %1").arg(m_text);
    }

    EditField &m_descriptor;
    bool m_mustBePositive;
    QStringList &m_trace;
    QString m_text;
    int m_warnings = 0;
};

// A field whose writes notify at once, inside the write, like the real one.
class NotifyingField : public DimensionFieldEditor::Field, public DimensionFieldEditor::Window {
public:
    NotifyingField(EditField &descriptor, bool mustBePositive, QStringList &trace)
        : m_editor(*this, descriptor, mustBePositive, *this)
        , m_trace(trace) {}

    void edit(const QString &text) { setText(text); }
    void place(const QString &text) { m_text = text; }
    QString text() const override { return m_text; }
    void setText(const QString &text) override {
        ++writes;
        m_text = text;
        m_editor.change();
    }
    bool CheckRange(EditField &field) override {
        if (!isOutsideLimits(field))
            return false;
        m_trace << QStringLiteral("warning at %1").arg(m_text);
        return true;
    }
    void EditRangeMessage(EditField &) override { m_trace << QStringLiteral("message"); }
    void calcola() override { m_trace << QStringLiteral("calcola with %1").arg(m_text); }

    DimensionFieldEditor m_editor;
    int writes = 0;

private:
    QStringList &m_trace;
    QString m_text;
};

// The trace of one edit, made by the model or by the editor.
template <typename Runner> QStringList traceOf(const FieldCase &field, const QString &text) {
    EditDescriptors descriptors;
    descriptors.EditInit();
    QStringList trace;
    Runner runner(descriptors.*field.descriptor, field.mustBePositive, trace);
    runner.edit(text);
    trace << finalEntry(runner.text(), (descriptors.*field.descriptor).Value);
    return trace;
}

QStringList throughModel(const FieldCase &field, const QString &text) {
    return traceOf<RecursiveModel>(field, text);
}

QStringList throughEditor(const FieldCase &field, const QString &text) {
    return traceOf<NotifyingField>(field, text);
}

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

    void pointStaysWhereItIsTheSeparator() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QStringList trace = throughEditor(kFields[0], QStringLiteral("1.5"));
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(trace, (QStringList{"calcola with 1.5", "end 1.5 value 15"}));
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
