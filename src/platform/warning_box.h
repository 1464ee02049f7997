#pragma once

#include <QString>

namespace platform {

// A modal warning with a title, a text and one OK button; show() returns once the user has
// closed it. The window shows a real message box; tests put a recorder in its place.
class WarningBox {
public:
    virtual ~WarningBox() = default;
    virtual void show(const QString &title, const QString &text) = 0;
};

} // namespace platform
