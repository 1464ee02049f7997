#pragma once

#include <QValidator>

namespace platform {

// Keeps line breaks out of a single-line field. QLineEdit inserts a pasted text whole, so
// a value copied from a spreadsheet cell or a line of text brings its line break into the
// field, where it stays invisible and makes the text no number. Native single-line fields
// keep only the first line of what is pasted. A validator sees every change before the
// field announces it, whichever way the text came (keys, context menu, middle click, input
// method) and also every write of the whole text (the program's, or an assistive tool's
// through the accessibility interface), so this one cuts the inserted text at its first
// line break and accepts everything else as it is. An insertion ends at the caret; a
// write of the whole text leaves the caret at its end and so keeps its first line.
class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};

} // namespace platform
