#pragma once

#include "platform/warning_box.h"

#include <QPointer>
#include <QWidget>

namespace platform {

// The real warning: a modal QMessageBox with the warning icon and a single OK button.
class MessageBoxWarning : public WarningBox {
public:
    explicit MessageBoxWarning(QWidget *parent);
    void show(const QString &title, const QString &text) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace platform
