#include "input/dimension_input.h"

#include <QLineEdit>

DimensionInput::DimensionInput(QLineEdit *lineEdit, EditField &descriptor, bool mustBePositive,
                               DimensionFieldEditor::Window &window)
    : m_lineEdit(lineEdit)
    , m_editor(*this, descriptor, mustBePositive, window) {}

QString DimensionInput::text() const {
    return m_lineEdit->text();
}

void DimensionInput::setText(const QString &text) {
    // QLineEdit raises textChanged inside setText, which reaches change() as required.
    m_lineEdit->setText(text);
}
