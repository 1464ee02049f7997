#include "platform/drop_down_list.h"

#include "platform/focus_validation.h"

#include <QScopedValueRollback>

namespace platform {

DropDownList::DropDownList(QWidget *parent)
    : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_quiet && index >= 0)
            emit clicked();
    });
}

void DropDownList::clearEntries() {
    const QScopedValueRollback quiet(m_quiet, true);
    clear();
}

int DropDownList::appendEntry(const QString &text) {
    const QScopedValueRollback quiet(m_quiet, true);
    const bool wasEmpty = count() == 0;
    addItem(text);
    // QComboBox selects the first entry it gets; the list must select nothing until told.
    if (wasEmpty)
        setCurrentIndex(-1);
    return count() - 1;
}

void DropDownList::setEntryData(int position, std::int32_t data) {
    setItemData(position, QVariant::fromValue<qint32>(data));
}

std::int32_t DropDownList::entryData(int position) const {
    return itemData(position).value<qint32>();
}

void DropDownList::setListIndex(int position) {
    if (position < 0 || position >= count())
        return;
    {
        const QScopedValueRollback quiet(m_quiet, true);
        setCurrentIndex(position);
    }
    emit clicked();
}

void DropDownList::showPopup() {
    FocusValidation::attempt(this, [this] { QComboBox::showPopup(); });
}

} // namespace platform
