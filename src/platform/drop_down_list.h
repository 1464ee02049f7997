#pragma once

#include <QComboBox>

#include <cstdint>

namespace platform {

// A choose-only list whose selection notification behaves as the window's handlers need:
// filling and emptying the list raise nothing and select nothing, while setting the
// selection from code always raises clicked(), at once, before the call returns, even
// when that entry was already selected. The user's choice raises it too. Assistive
// technology opens the list without moving the focus to it (Qt's accessible Press and
// ShowMenu call showPopup), so opening it is an attempt for FocusValidation, as a click is.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget *parent = nullptr);

    void clearEntries();
    // Returns the new entry's position.
    int appendEntry(const QString &text);
    void setEntryData(int position, std::int32_t data);
    std::int32_t entryData(int position) const;

    int listIndex() const { return currentIndex(); }
    void setListIndex(int position);

    void showPopup() override;

signals:
    void clicked();

private:
    bool m_quiet = false;
};

} // namespace platform
