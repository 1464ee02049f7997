#pragma once

#include <QFrame>
#include <QPixmap>

class QPainter;

// A focusable picture in a sunken 2-pixel border, drawn unscaled from the top-left corner
// of the area inside the border and cut off at its right and bottom edges. Unscaled means
// in logical pixels: on a dense screen the box shows the picture's double-density drawing,
// reduced smoothly where the screen's ratio lies between the two drawings. With the focus,
// the style's focus rectangle runs along the inside of the border.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture, const QPixmap &doubleDensity = {});
    const QPixmap &picture() const { return m_picture; }

    // What the box draws at a device pixel ratio: a pixmap of that ratio whose logical
    // size is the picture's.
    QPixmap pictureAt(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The style's focus rectangle along the inner edge of the border.
    void drawFocusRect(QPainter &painter, const QRect &inside);

    QPixmap m_picture;
    QPixmap m_doubleDensity;
    // What was drawn at the last ratio; a window rarely changes screens.
    mutable QPixmap m_resampled;
};
