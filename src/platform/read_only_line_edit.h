#pragma once

#include "platform/number_line_edit.h"

namespace platform {

// A number field that only the program writes. QLineEdit's read-only mode refuses keys,
// pastes and drops, but still inserts whatever an input method commits, and Qt 6.4 even
// tells input methods that the field takes text (Qt 6.8 no longer does): where the keyboard
// goes through an input method (IBus, Fcitx), a composed character lands in the result. This
// field tells input methods that it takes no text, as Qt 6.8 does, and refuses what one
// sends all the same. What assistive technology may do with it is FieldAccessible's.
class ReadOnlyLineEdit : public NumberLineEdit {
    Q_OBJECT

public:
    explicit ReadOnlyLineEdit(const QString &text, QWidget *parent = nullptr);

    using NumberLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
};

} // namespace platform
