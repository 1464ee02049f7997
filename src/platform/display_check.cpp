#include "platform/display_check.h"

#include <QtGlobal>

namespace platform {

QString missingDisplayReason() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral(
            "Coilmetra needs a graphical desktop to show its window, "
            "and this session has none (DISPLAY and WAYLAND_DISPLAY are not set).");
    }
#endif
    return {};
}

} // namespace platform
