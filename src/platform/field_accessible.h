#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace platform {

// What assistive technology may do with a text field of a window that FocusValidation
// guards: what the user may. Qt's own interface for a line edit offers its editable text
// also when the field is read-only, writes whatever it is given into it and reports the
// field editable and read-only at once; its SetFocus moves the focus at once. So a screen
// reader or voice control could put a number of its own in a field that only the program
// writes, and the next calculation would use it. This interface lets them read, select and
// copy every field, edit only an editable one, as the user edits (through the field's
// validator, undoably, the caret after the new text), and reports the one state the field
// is in. Its actions, and its writes into a field that does not have the focus, are
// attempts for FocusValidation to move there, as a click is.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *field);

    // For QAccessible::installFactory: the interface of a line edit in a guarded window.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    void doAction(const QString &actionName) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Offered only while the field is editable.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *field() const;
    // Replaces the text from start to end, as the user would by selecting it and typing.
    void edit(int startOffset, int endOffset, const QString &text);
};

} // namespace platform
