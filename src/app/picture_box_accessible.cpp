#include "app/picture_box_accessible.h"

#include "app/picture_box.h"
#include "platform/focus_validation.h"

PictureBoxAccessible::PictureBoxAccessible(PictureBox *box)
    : QAccessibleWidget(box, QAccessible::Graphic) {}

QAccessibleInterface *PictureBoxAccessible::create(const QString &className, QObject *object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    auto *box = qobject_cast<PictureBox *>(object);
    return box ? new PictureBoxAccessible(box) : nullptr;
}

void *PictureBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void PictureBoxAccessible::doAction(const QString &actionName) {
    if (actionNames().contains(actionName)) {
        platform::FocusValidation::attempt(
            widget(), [this, actionName] { QAccessibleWidget::doAction(actionName); });
    }
}

QString PictureBoxAccessible::imageDescription() const {
    return widget()->accessibleDescription();
}

QSize PictureBoxAccessible::imageSize() const {
    return widget()->contentsRect().size();
}

QPoint PictureBoxAccessible::imagePosition() const {
    return widget()->mapToGlobal(widget()->contentsRect().topLeft());
}
