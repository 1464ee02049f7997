#pragma once

#include <QFrame>
#include <QPixmap>

class QPainter;

// A focusable picture in a sunken 2-pixel border, drawn unscaled from the top-left corner
// of the area inside the border and cut off at its right and bottom edges. With the focus,
// the style's focus rectangle runs along the inside of the border.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The style's focus rectangle along the inner edge of the border.
    void drawFocusRect(QPainter &painter, const QRect &inside);

    QPixmap m_picture;
};
