#pragma once

#include <QObject>

#include <array>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace platform {

// Two option buttons that act as one control: an exclusive QButtonGroup of radio buttons,
// whose clicked(index) reports a change of selection (a click on the selected button
// changes nothing and reports nothing). Qt takes the unselected button of an exclusive
// group out of the Tab chain whenever a member takes the focus (QAbstractButton::
// focusInEvent clears its Qt::TabFocus), so that Tab visits the group once; the window
// keeps both buttons as tab stops, so each one gives the flag back right after.
class OptionButtonArray : public QObject {
    Q_OBJECT

public:
    // Element 0 starts selected.
    OptionButtonArray(const QString &caption0, const QString &caption1, QWidget *parent);

    QRadioButton *element(int index) const { return m_elements.at(index); }
    bool isSelected(int index) const;

signals:
    void clicked(qint16 index);

private:
    QButtonGroup *m_group = nullptr;
    std::array<QRadioButton *, 2> m_elements{};
};

} // namespace platform
