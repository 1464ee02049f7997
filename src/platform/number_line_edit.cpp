#include "platform/number_line_edit.h"

#include <QMouseEvent>

#include <utility>

namespace platform {

namespace {

bool isBlank(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// The run of text around the caret position at that holds no blank, or failing that the
// run of blanks around it.
std::pair<int, int> runAround(const QString &text, int at) {
    for (const bool blank : {false, true}) {
        int start = at;
        while (start > 0 && isBlank(text[start - 1]) == blank)
            --start;
        int end = at;
        while (end < text.size() && isBlank(text[end]) == blank)
            ++end;
        if (start < end)
            return {start, end};
    }
    return {at, at};
}

} // namespace

void NumberLineEdit::mouseDoubleClickEvent(QMouseEvent *event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = runAround(text(), cursorPositionAt(event->position().toPoint()));
    if (start < end)
        setSelection(start, end - start);
}

} // namespace platform
