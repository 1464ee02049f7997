#pragma once

#include <QLineEdit>

namespace platform {

// A line edit whose double click selects the whole number. QLineEdit selects a word by its
// text layout's word boundaries, which end at every comma, point and sign: a double click
// on "1387,21" picks "1387", on "-166,47" picks "47", and what is then copied or typed over
// is part of a number. A Windows edit field ends a double-clicked word only at blanks, and
// this one does the same, after the line edit's own handling, which also arms its triple
// click. A no-break space is no blank: locales group digits with it (U+00A0, U+202F)
// precisely to hold a number together.
class NumberLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace platform
