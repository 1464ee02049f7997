#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// Lets a field refuse to give up the focus. Qt has no cancellable validation step: it
// moves the focus on a click or a wheel turn before any widget or filter sees the event.
// So the attempts are caught earlier, where the window system hands them to the window:
// a mouse press or a wheel turn over a control that would take the focus runs the focused
// field's validator first, and is swallowed when that refuses. The window's Tab handling
// asks mayLeaveFocus() the same way. Window activation and the close command are no
// attempts to leave and pass untouched.
// Assistive technology acts on a control without going through the focus: Qt's accessible
// interfaces press, toggle, open and focus the widget at once. Each such action is an
// attempt as well and goes through attempt(): the window's fields and buttons get
// interfaces that do so (FieldAccessible, ButtonAccessible, installed here), and so must
// the window's other controls. Qt keeps the first interface it makes for a control, so the
// validation is made before the window's controls.
class FocusValidation : public QObject {
    Q_OBJECT

public:
    // Returns true to keep the focus in the field.
    using Validator = std::function<bool()>;

    explicit FocusValidation(QWidget *window);
    ~FocusValidation() override;

    void addField(QWidget *field, Validator validator);

    // Runs the focused field's validator, if it has one; false when it keeps the focus.
    bool mayLeaveFocus();

    // The validation of the window that control lies in, if that window has one.
    static FocusValidation *of(const QWidget *control);
    // Runs an action that assistive technology asks for on control, as a click on control
    // would go: an attempt to move the focus there. Where the focused field's validation
    // stands in its way, the action waits for the event loop and runs once the validation
    // lets it: the validation may show the range message, a modal box, and the request
    // must not wait on that (screen readers and voice control give up, and UI Automation
    // forbids it). While a modal box stands over the window, nothing runs, as no click would.
    static void attempt(QWidget *control, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool mayActOn(QWidget *control);
    bool mayFocusMoveTo(QWidget *target);
    // Whether moving the focus to target would run a field's validator.
    bool validatesMoveTo(const QWidget *target) const;
    const Validator *validatorOf(const QWidget *field) const;

    QWidget *m_window = nullptr;
    std::vector<std::pair<QPointer<QWidget>, Validator>> m_fields;
    bool m_validating = false;
};

} // namespace platform
