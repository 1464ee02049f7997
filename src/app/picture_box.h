#pragma once

#include <QFrame>
#include <QPixmap>

// A focusable picture in a sunken 2-pixel border, drawn unscaled from the top-left corner
// of the area inside the border and cut off at its right and bottom edges.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
