#include "input/dimension_field_editor.h"

#include "input/field_step.h"
#include "input/prefix_evaluator.h"
#include "platform/locale_numbers.h"

#include <QLocale>
#include <QScopedValueRollback>

DimensionFieldEditor::DimensionFieldEditor(Field &field, EditField &descriptor,
                                           bool mustBePositive, Window &window)
    : m_field(field)
    , m_descriptor(descriptor)
    , m_mustBePositive(mustBePositive)
    , m_window(window)
{
}

void DimensionFieldEditor::change()
{
    if (m_writing)
        return; // our own write: the loop that made it carries on
    const QScopedValueRollback writing(m_writing, true);

    QString text = m_field.text();
    // Where the comma is the decimal separator, a typed point means one. Elsewhere the
    // point is the separator itself and must stay.
    qsizetype replacedPoints = 0;
    if (QLocale().decimalPoint() == u",") {
        replacedPoints = text.count(u'.');
        if (replacedPoints > 0) {
            text.replace(u'.', u',');
            m_field.setText(text);
        }
    }

    // Every replaced point was one more handler run around the rest, which looks at the
    // text as the inner runs left it: an accepted text is stored and recomputed again.
    if (dropUntilItFits(text) == Ending::Accepted) {
        for (qsizetype level = 0; level < replacedPoints; ++level)
            m_window.calcola();
    }
}

DimensionFieldEditor::Ending DimensionFieldEditor::dropUntilItFits(QString text)
{
    const QLocale locale;
    for (int warnings = 0; warnings < kMaxWarnings; ++warnings) {
        const FieldStep step = evaluateFieldText(text, m_descriptor, m_mustBePositive, locale);
        if (step.outcome == FieldStep::Outcome::NotANumber)
            return Ending::NotANumber;
        if (step.outcome == FieldStep::Outcome::NotPositive)
            return Ending::NotPositive;
        m_descriptor.Value = *step.scaled;
        if (!m_window.CheckRange(m_descriptor)) {
            m_window.calcola();
            return Ending::Accepted;
        }
        text.chop(1);
        m_field.setText(text);
    }
    return dropSilently(std::move(text));
}

DimensionFieldEditor::Ending DimensionFieldEditor::dropSilently(QString text)
{
    const QLocale locale;
    const PrefixEvaluator prefixes(text, m_descriptor, m_mustBePositive, locale);
    qsizetype length = text.size();
    qsizetype lastStored = -1;
    FieldStep step;
    for (;; --length) {
        step = prefixes.evaluate(length);
        if (!step.storesValue())
            break;
        lastStored = length;
        if (step.outcome == FieldStep::Outcome::Accepted)
            break;
    }

    if (lastStored >= 0) {
        // A long refused text may have been judged by its size alone; the value it
        // leaves behind is worked out exactly, once.
        const FieldStep stored = lastStored == length && step.scaled
                                     ? step
                                     : evaluateFieldText(QStringView(text).left(lastStored),
                                                         m_descriptor, m_mustBePositive, locale);
        m_descriptor.Value = *stored.scaled;
    }
    text.truncate(length);
    m_field.setText(text);

    switch (step.outcome) {
    case FieldStep::Outcome::Accepted:
        m_window.calcola();
        return Ending::Accepted;
    case FieldStep::Outcome::NotPositive:
        return Ending::NotPositive;
    default:
        return Ending::NotANumber;
    }
}

bool DimensionFieldEditor::validate()
{
    const platform::ParsedNumber parsed = platform::parseNumber(m_field.text());
    if (!parsed.isNumber()) {
        m_window.EditRangeMessage(m_descriptor);
        return true;
    }
    m_descriptor.Value = platform::roundToInt32(parsed.value * scaleFactor(m_descriptor));
    if (m_window.CheckRange(m_descriptor))
        return true;
    m_window.calcola();
    return false;
}
