#include "platform/read_only_line_edit.h"

#include <QInputMethodEvent>

namespace platform {

ReadOnlyLineEdit::ReadOnlyLineEdit(const QString &text, QWidget *parent)
    : NumberLineEdit(text, parent) {
    setReadOnly(true);
}

QVariant ReadOnlyLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    return NumberLineEdit::inputMethodQuery(query);
}

void ReadOnlyLineEdit::inputMethodEvent(QInputMethodEvent *event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    NumberLineEdit::inputMethodEvent(event);
}

} // namespace platform
