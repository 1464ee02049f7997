#include "platform/field_accessible.h"

#include "platform/focus_validation.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <utility>

namespace platform {

namespace {

// The part of a text of count characters from start to end, clamped to it; an end below 0,
// as assistive technology may send, means the end of the text.
std::pair<int, int> rangeIn(int count, int start, int end) {
    start = qBound(0, start, count);
    return {start, end < 0 ? count : qBound(start, end, count)};
}

} // namespace

FieldAccessible::FieldAccessible(QLineEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QAccessibleInterface *FieldAccessible::create(const QString &className, QObject *object) {
    if (className != QLatin1String(QLineEdit::staticMetaObject.className()))
        return nullptr;
    auto *field = qobject_cast<QLineEdit *>(object);
    return field && FocusValidation::of(field) ? new FieldAccessible(field) : nullptr;
}

QLineEdit *FieldAccessible::field() const {
    return static_cast<QLineEdit *>(widget());
}

QString FieldAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return field()->text();
    return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString &text) {
    if (t == QAccessible::Value)
        edit(0, -1, text);
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void *FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return field()->isReadOnly() ? nullptr
                                     : static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

void FieldAccessible::doAction(const QString &actionName) {
    if (actionNames().contains(actionName)) {
        FocusValidation::attempt(field(),
                                 [this, actionName] { QAccessibleWidget::doAction(actionName); });
    }
}

void FieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    const bool selected = selectionIndex == 0 && field()->hasSelectedText();
    *startOffset = selected ? field()->selectionStart() : 0;
    *endOffset = selected ? field()->selectionEnd() : 0;
}

int FieldAccessible::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    const auto [start, end] = rangeIn(characterCount(), startOffset, endOffset);
    field()->setSelection(start, end - start);
}

int FieldAccessible::cursorPosition() const {
    return field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
    const auto [start, end] = rangeIn(characterCount(), startOffset, endOffset);
    return field()->text().mid(start, end - start);
}

int FieldAccessible::characterCount() const {
    return int(field()->text().size());
}

QRect FieldAccessible::characterRect(int offset) const {
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    // The field tells where its caret stands; the character lies as far from there as the
    // font advances along the text between the two.
    const QRectF caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const QFontMetricsF metrics(field()->font());
    const qreal left = caret.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                       metrics.horizontalAdvance(text.left(field()->cursorPosition()));
    const QRectF box(left, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                     caret.height());
    return {field()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize()};
}

int FieldAccessible::offsetAtPoint(const QPoint &point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    field()->setCursorPosition(startIndex);
}

QString FieldAccessible::attributes(int /*offset*/, int *startOffset, int *endOffset) const {
    // One plain run of text.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset) {
    edit(startOffset, endOffset, {});
}

void FieldAccessible::insertText(int offset, const QString &text) {
    const int at = qBound(0, offset, characterCount());
    edit(at, at, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString &text) {
    edit(startOffset, endOffset, text);
}

void FieldAccessible::edit(int startOffset, int endOffset, const QString &text) {
    QLineEdit *lineEdit = field();
    // Nothing to write into, so no attempt to move there either.
    if (lineEdit->isReadOnly())
        return;
    FocusValidation::attempt(lineEdit, [lineEdit, startOffset, endOffset, text] {
        const auto [start, end] = rangeIn(int(lineEdit->text().size()), startOffset, endOffset);
        if (end > start)
            lineEdit->setSelection(start, end - start);
        else
            lineEdit->setCursorPosition(start);
        lineEdit->insert(text);
    });
}

} // namespace platform
