#include "platform/density_icon_engine.h"

#include "app/picture_density.h"

#include <QPainter>

#include <algorithm>

namespace platform {

DensityIconEngine::DensityIconEngine(const QPixmap &plain, const QPixmap &dense)
    : m_plain(plain)
    , m_dense(dense) {}

QPixmap DensityIconEngine::pixmapAtRatio(const QPixmap &plain, const QPixmap &dense,
                                         qreal devicePixelRatio) {
    const bool useDense = picture_density::sourceDensity(devicePixelRatio) != 1 && !dense.isNull();
    QPixmap source = useDense ? dense : plain;
    const qreal sourceRatio = useDense ? picture_density::kDoubleDensity : 1;
    if (!qFuzzyCompare(sourceRatio, devicePixelRatio) && !source.isNull()) {
        source = source.scaled(picture_density::deviceSize(plain.size(), devicePixelRatio),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    source.setDevicePixelRatio(devicePixelRatio);
    return source;
}

QIconEngine *DensityIconEngine::clone() const {
    return new DensityIconEngine(m_plain, m_dense);
}

QString DensityIconEngine::key() const {
    return QStringLiteral("DensityIconEngine");
}

QSize DensityIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State) {
    return m_plain.size().boundedTo(size);
}

QList<QSize> DensityIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    return {m_plain.size(), m_dense.size()};
}

// Asked for device pixels: the ratio is how much larger they are than the plain drawing.
QPixmap DensityIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) {
    if (m_plain.isNull() || size.isEmpty())
        return {};
    const qreal ratio =
        std::min(qreal(size.width()) / m_plain.width(), qreal(size.height()) / m_plain.height());
    QPixmap shown = scaledPixmap(m_plain.size(), mode, state, ratio);
    shown.setDevicePixelRatio(1);
    return shown;
}

QPixmap DensityIconEngine::scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) {
    if (m_plain.isNull() || size.isEmpty())
        return {};
    // A smaller request gets the picture reduced to fit, never a larger one enlarged.
    const qreal fit = std::min(
        {qreal(size.width()) / m_plain.width(), qreal(size.height()) / m_plain.height(), qreal(1)});
    QPixmap shown = pixmapAtRatio(m_plain, m_dense, scale * fit);
    shown.setDevicePixelRatio(scale);
    return shown;
}

void DensityIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state) {
    const QPixmap shown =
        scaledPixmap(rect.size(), mode, state, painter->device()->devicePixelRatioF());
    const QSizeF logical = shown.deviceIndependentSize();
    const QPointF topLeft(rect.x() + (rect.width() - logical.width()) / 2,
                          rect.y() + (rect.height() - logical.height()) / 2);
    painter->drawPixmap(topLeft, shown);
}

} // namespace platform
