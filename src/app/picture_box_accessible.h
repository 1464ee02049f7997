#pragma once

#include <QAccessibleWidget>

class PictureBox;

// Qt describes a picture box by its base class, QFrame, as a frame, which screen readers
// announce as a window to enter. This interface reports it as what it is, an image, named
// by the box's accessibleName, with the place and size of the area its picture fills. Its
// SetFocus is an attempt for the window's FocusValidation, as a click on the box is.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureBoxAccessible(PictureBox *box);

    // For QAccessible::installFactory: the interface of a PictureBox, null for others.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    void doAction(const QString &actionName) override;
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;
};
