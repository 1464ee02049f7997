#pragma once

#include "platform/density_picture.h"

#include <QIconEngine>

namespace platform {

// Qt 6.4's own icon engine rounds a fractional device pixel ratio down: at 125 % or 150 % it
// hands back the plain drawing, and the painter enlarges that by a ratio that is not a whole
// number, widening some pixels and not others. This engine answers each ratio as a picture
// box does, with the drawing made for it or the double-density one resampled smoothly to the
// exact device size, decoded when the icon is first drawn.
class DensityIconEngine : public QIconEngine {
public:
    explicit DensityIconEngine(const DensityPicture &picture);

    QIconEngine *clone() const override;
    QString key() const override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;

private:
    DensityPicture m_picture;
};

} // namespace platform
