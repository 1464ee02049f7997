#pragma once

#include "edit/edit_field.h"

#include <QLocale>
#include <QString>

// The text of a descriptor's value with its decimals and the locale's decimal separator,
// never grouped. Built from the integer, so 893 with two decimals is always "8,93".
QString EditFormat(const EditField &field, const QLocale &locale = QLocale());
