#pragma once

#include "common/language.h"
#include "edit/edit_field.h"
#include "platform/warning_box.h"

#include <QLocale>
#include <QString>

// The title of the range message, the same in both languages.
inline constexpr QStringView kRangeMessageTitle = u"Editor";

// Both statements, always: that the value is no number, and which numbers are allowed,
// with the descriptor's decimals. The two lines are joined by CR LF.
QString EditRangeMessageText(const EditField &field, Language language,
                             const QLocale &locale = QLocale());

// Shows the range message for the descriptor's limits and returns once it is closed.
void EditRangeMessage(const EditField &field, Language language, platform::WarningBox &box);
