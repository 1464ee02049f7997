#include "platform/option_button_array.h"

#include <QRadioButton>

namespace platform {

namespace {

// Clicking the selected button leaves it selected, as in any option group.
class OptionButton : public QRadioButton {
public:
    OptionButton(const QString &caption, QWidget *parent)
        : QRadioButton(caption, parent) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

OptionButtonArray::OptionButtonArray(const QString &caption0, const QString &caption1,
                                     QWidget *parent)
    : QObject(parent)
    , m_elements{new OptionButton(caption0, parent), new OptionButton(caption1, parent)} {
    m_elements[0]->setChecked(true);
    for (qint16 index = 0; index < qint16(m_elements.size()); ++index) {
        connect(m_elements[index], &QRadioButton::toggled, this, [this, index](bool checked) {
            if (!checked)
                return;
            m_elements[1 - index]->setChecked(false);
            emit clicked(index);
        });
    }
}

bool OptionButtonArray::isSelected(int index) const {
    return m_elements.at(index)->isChecked();
}

} // namespace platform
