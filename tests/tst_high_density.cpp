#include "app/form1.h"
#include "app/picture_box.h"
#include "app/picture_density.h"
#include "app/window_layout.h"
#include "support/box_pictures.h"
#include "support/find_control.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// CTest runs this suite once per device pixel ratio, set through QT_SCALE_FACTOR the way a
// user scales a desktop; without it the ratio is 1.

namespace {

qreal requestedRatio() {
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

bool isWholeRatio(qreal ratio) {
    return qFuzzyCompare(ratio, std::round(ratio));
}

QImage rgb(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Mean difference per colour channel over two images of one size, 0 to 255.
double meanDifference(const QImage &a, const QImage &b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

// The least mean difference between expected and the part of shown it covers when placed
// at most slack pixels away from near.
double closestDifference(const QImage &shown, QPoint near, const QImage &expected, int slack) {
    double best = 255;
    for (int dy = -slack; dy <= slack; ++dy) {
        for (int dx = -slack; dx <= slack; ++dx) {
            const QImage part = shown.copy(QRect(near + QPoint(dx, dy), expected.size()));
            best = std::min(best, meanDifference(part, expected));
        }
    }
    return best;
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private:
    const qreal m_ratio = requestedRatio();
    std::unique_ptr<Form1> m_form;
    QImage m_grab;

    // Where a logical rectangle of the window lies in its grab.
    QRect inGrab(const QRect &logical) const {
        const QPointF topLeft = QPointF(logical.topLeft()) * m_ratio;
        const QPointF bottomRight =
            QPointF(logical.topLeft() + QPoint(logical.width(), logical.height())) * m_ratio;
        return QRectF(topLeft, bottomRight).toAlignedRect();
    }

    // The drawing for the ratio, or the double-density one smoothly resampled to it.
    QImage expectedAtRatio(const QString &resource) const {
        const QImage plain(resource);
        const QImage dense(picture_density::doubleDensityName(resource));
        if (dense.size() != plain.size() * 2)
            qFatal("%s has no double-density drawing", qPrintable(resource));
        QImage expected = rgb(plain);
        if (qFuzzyCompare(m_ratio, 2.0))
            expected = rgb(dense);
        else if (picture_density::sourceDensity(m_ratio) != 1)
            expected = rgb(dense).scaled(picture_density::deviceSize(plain.size(), m_ratio),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        expected.setDevicePixelRatio(m_ratio);
        return expected;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QCOMPARE(m_form->devicePixelRatioF(), m_ratio);
        m_grab = rgb(m_form->grab().toImage());
    }

    void cleanupTestCase() { m_form.reset(); }

    // The window keeps its logical layout and the grab has ratio times as many pixels.
    void layoutScalesAsOne() {
        const QSize client = window_layout::toPixels(window_layout::kClientArea).size();
        QCOMPARE(m_form->size(), client);
        QCOMPARE(m_grab.size(), (QSizeF(client) * m_ratio).toSize());
        for (const ControlPlacement &placement : window_layout::kPlacements) {
            const QWidget *control =
                findControl(m_form.get(), QString::fromLatin1(placement.objectName));
            QCOMPARE(control->geometry(), window_layout::toPixels(placement.twips));
        }
    }

    void picturesAtTheRatio_data() { addBoxPictureRows(); }

    // Inside its border each box shows its picture at the window's ratio, from the top-left
    // corner and cut off at the border: the plain drawing at 1, the double-density one at 2,
    // and between them the double-density one smoothly reduced.
    void picturesAtTheRatio() {
        QFETCH(QString, resource);
        const auto *box =
            findControl<PictureBox>(m_form.get(), QString::fromLatin1(QTest::currentDataTag()));
        const QImage expected = expectedAtRatio(resource);

        const QRect inside = box->contentsRect().translated(box->pos());
        const QRect shown = inGrab(inside);
        const QSize visible = shown.size().boundedTo(expected.size());
        if (isWholeRatio(m_ratio)) {
            QCOMPARE(m_grab.copy(QRect(shown.topLeft(), visible)),
                     expected.copy(QRect({}, visible)));
            return;
        }
        // At a fractional ratio the border's edge falls inside a device pixel: leave out the
        // pixel row and column it may blend, and allow the rounding of where the picture starts.
        const QImage compared = expected.copy(QRect({}, visible - QSize(1, 1)));
        const double difference = closestDifference(m_grab, shown.topLeft(), compared, 1);
        QVERIFY2(difference < 1.0,
                 qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    }

    // The exit button draws its picture as the boxes do.
    void exitButtonAtTheRatio() {
        auto *exit = findControl<QPushButton>(m_form.get(), "Command1");
        QCOMPARE(exit->iconSize(), QSize(56, 40));
        const QPixmap shown = exit->icon().pixmap(exit->iconSize(), m_ratio);
        QCOMPARE(shown.devicePixelRatio(), m_ratio);
        const QImage expected = expectedAtRatio(QStringLiteral(":/images/exit.bmp"));
        QCOMPARE(rgb(shown.toImage()), expected);
        // And that is what the window shows, in the middle of the button.
        const QPoint middle = inGrab(exit->geometry()).center();
        const QPoint near = middle - QPoint(expected.width() / 2, expected.height() / 2);
        const double difference = closestDifference(m_grab, near, expected, 2);
        QVERIFY2(difference < 0.5,
                 qPrintable(QStringLiteral("mean difference %1").arg(difference)));
    }
};

QTEST_MAIN(TestHighDensity)
#include "tst_high_density.moc"
