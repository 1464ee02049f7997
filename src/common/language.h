#pragma once

#include <QtGlobal>

// The language the window speaks: which of the two option buttons is selected. The values
// are the buttons' indexes.
enum class Language : qint16 {
    Italian = 0,
    English = 1,
};
