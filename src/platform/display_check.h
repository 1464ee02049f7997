#pragma once

#include <QString>

namespace platform {

// Qt aborts with a long diagnostic when it finds no display. Before the application
// object exists, this says in one sentence why the window cannot open, or returns an
// empty string when a display (or an explicit Qt platform) is there.
QString missingDisplayReason();

} // namespace platform
