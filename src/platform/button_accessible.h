#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace platform {

// The push and option buttons of a window that FocusValidation guards, as assistive
// technology sees them. Qt's own interface presses, toggles or focuses the button at once,
// so that a screen reader or voice control could switch the language or close the window
// past a field that holds a refused text, where a click brings up the range message. This
// one describes the button as Qt's does (role, caption, checked and pressed state, Press
// or Toggle and SetFocus) and makes each action an attempt for FocusValidation, as a
// click is.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton *button);

    // For QAccessible::installFactory: the interface of a push or radio button in a guarded
    // window.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QAbstractButton *button() const;
};

} // namespace platform
