#include "platform/focus_validation.h"

#include "platform/button_accessible.h"
#include "platform/field_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The control that Qt would focus for an event at pos: the innermost enabled widget
// under it whose policy accepts that way of taking the focus.
QWidget *focusTarget(QWidget *window, QPointF pos, Qt::FocusPolicy policy) {
    QWidget *widget = window->childAt(pos.toPoint());
    for (; widget && widget != window; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & policy) == policy)
            return widget;
    }
    return nullptr;
}

} // namespace

FocusValidation::FocusValidation(QWidget *window)
    : QObject(window)
    , m_window(window) {
    qApp->installEventFilter(this);
    QAccessible::installFactory(&FieldAccessible::create);
    QAccessible::installFactory(&ButtonAccessible::create);
}

FocusValidation::~FocusValidation() {
    qApp->removeEventFilter(this);
}

void FocusValidation::addField(QWidget *field, Validator validator) {
    m_fields.emplace_back(field, std::move(validator));
}

const FocusValidation::Validator *FocusValidation::validatorOf(const QWidget *field) const {
    for (const auto &[widget, validator] : m_fields) {
        if (widget == field)
            return &validator;
    }
    return nullptr;
}

bool FocusValidation::mayLeaveFocus() {
    if (m_validating)
        return false;
    const Validator *validator = validatorOf(m_window->focusWidget());
    if (!validator)
        return true;
    const QScopedValueRollback validating(m_validating, true);
    return !(*validator)();
}

FocusValidation *FocusValidation::of(const QWidget *control) {
    return control->window()->findChild<FocusValidation *>(QString(), Qt::FindDirectChildrenOnly);
}

void FocusValidation::attempt(QWidget *control, std::function<void()> action) {
    FocusValidation *validation = of(control);
    if (!validation) {
        action();
        return;
    }
    if (!validation->validatesMoveTo(control)) {
        if (mayActOn(control))
            action();
        return;
    }
    QMetaObject::invokeMethod(
        control,
        [control, action = std::move(action)] {
            if (mayActOn(control))
                action();
        },
        Qt::QueuedConnection);
}

bool FocusValidation::mayActOn(QWidget *control) {
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != control->window())
        return false;
    FocusValidation *validation = of(control);
    return !validation || validation->mayFocusMoveTo(control);
}

bool FocusValidation::validatesMoveTo(const QWidget *target) const {
    const QWidget *focused = m_window->focusWidget();
    return target != focused && validatorOf(focused) != nullptr;
}

bool FocusValidation::mayFocusMoveTo(QWidget *target) {
    if (!target || target == m_window->focusWidget())
        return true;
    return mayLeaveFocus();
}

bool FocusValidation::eventFilter(QObject *watched, QEvent *event) {
    // Only events the window system delivers to this window, before Qt routes them.
    if (watched != m_window->windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        return !mayFocusMoveTo(focusTarget(m_window, mouse->position(), Qt::ClickFocus));
    }
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        return !mayFocusMoveTo(focusTarget(m_window, wheel->position(), Qt::WheelFocus));
    }
    default:
        return false;
    }
}

} // namespace platform
