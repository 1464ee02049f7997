#include "app/form1.h"
#include "support/find_control.h"

#include <QImage>
#include <QTest>

#include <memory>

class TestKeyboard : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;

    template <typename T = QWidget> T *control(const QString &name) const {
        return findControl<T>(m_form.get(), name);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

    void init() {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

    void focusedPictureShowsAFocusRectangle_data() {
        QTest::addColumn<QString>("picture");
        // The tab stop before it: the picture is reached with Tab, as a keyboard user does.
        QTest::addColumn<QString>("before");
        // clang-format off
        QTest::newRow("Picture2") << "Picture2" << "txtPesoSpec";
        QTest::newRow("Picture1") << "Picture1" << "Picture2";
        QTest::newRow("Picture3") << "Picture3" << "Picture1";
        QTest::newRow("Picture4") << "Picture4" << "Picture3";
        QTest::newRow("Picture5") << "Picture5" << "Picture4";
        QTest::newRow("Picture6") << "Picture6" << "Picture5";
        QTest::newRow("Picture7") << "Picture7" << "Picture6";
        QTest::newRow("Picture8") << "Picture8" << "Picture7";
        QTest::newRow("Picture9") << "Picture9" << "Picture8";
        QTest::newRow("Picture10") << "Picture10" << "Option1_0";
        QTest::newRow("Picture11") << "Picture11" << "Picture10";
        // clang-format on
    }

    void focusedPictureShowsAFocusRectangle() {
        QFETCH(QString, picture);
        QFETCH(QString, before);
        QWidget *box = control(picture);
        const QImage unfocused = box->grab().toImage();

        control(before)->setFocus();
        QTest::keyClick(control(before), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        const QImage focused = box->grab().toImage();
        QCOMPARE(focused.size(), unfocused.size());

        // The border stays; inside it only a thin band along its edge changes, so the
        // picture itself is not veiled.
        const int border = 2;
        const int band = 2;
        const QRect inside = unfocused.rect().adjusted(border, border, -border, -border);
        const QRect untouched = inside.adjusted(band, band, -band, -band);
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == unfocused.pixel(x, y))
                    continue;
                ++changed;
                const QPoint at(x, y);
                QVERIFY2(inside.contains(at) && !untouched.contains(at),
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        // Enough to be seen: a tenth of the rectangle's perimeter at least.
        QVERIFY2(changed >= (inside.width() + inside.height()) / 5,
                 qPrintable(QString::number(changed)));

        // And it goes when the focus leaves.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->grab().toImage(), unfocused);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
