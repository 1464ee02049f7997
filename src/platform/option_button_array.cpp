#include "platform/option_button_array.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace platform {

namespace {

class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override {
        QRadioButton::focusInEvent(event);
        for (QAbstractButton *member : group()->buttons())
            member->setFocusPolicy(Qt::FocusPolicy(member->focusPolicy() | Qt::TabFocus));
    }
};

} // namespace

OptionButtonArray::OptionButtonArray(const QString &caption0, const QString &caption1,
                                     QWidget *parent)
    : QObject(parent)
    , m_group(new QButtonGroup(this))
    , m_elements{new OptionButton(caption0, parent), new OptionButton(caption1, parent)} {
    for (int index = 0; index < int(m_elements.size()); ++index)
        m_group->addButton(m_elements[index], index);
    m_elements[0]->setChecked(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            emit clicked(qint16(index));
    });
}

bool OptionButtonArray::isSelected(int index) const {
    return m_group->checkedId() == index;
}

} // namespace platform
