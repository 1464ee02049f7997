#pragma once

#include <QIconEngine>
#include <QPixmap>

namespace platform {

// Qt 6.4's own icon engine rounds a fractional device pixel ratio down: at 125 % or 150 % it
// hands back the plain drawing, and the painter enlarges that by a ratio that is not a whole
// number, widening some pixels and not others. This engine holds a picture's plain and
// double-density drawings and answers each ratio with the drawing made for it, or with the
// double-density one resampled smoothly to the exact device size.
class DensityIconEngine : public QIconEngine {
public:
    DensityIconEngine(const QPixmap &plain, const QPixmap &dense);

    // What to draw at a device pixel ratio: a pixmap of that ratio whose logical size is
    // the plain drawing's. Also used by picture boxes, which are no icons.
    static QPixmap pixmapAtRatio(const QPixmap &plain, const QPixmap &dense,
                                 qreal devicePixelRatio);

    QIconEngine *clone() const override;
    QString key() const override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;

private:
    QPixmap m_plain;
    QPixmap m_dense;
};

} // namespace platform
