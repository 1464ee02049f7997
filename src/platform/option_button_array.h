#pragma once

#include <QObject>

#include <array>

class QRadioButton;
class QWidget;

namespace platform {

// Two option buttons that act as one control: selecting one clears the other, and
// clicked(index) reports the user's selection. Unlike Qt's auto-exclusive radio buttons,
// both elements stay tab stops whichever is selected.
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
    std::array<QRadioButton *, 2> m_elements{};
};

} // namespace platform
