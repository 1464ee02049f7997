#pragma once

#include "app/form1.h"
#include "support/find_control.h"

#include <QCoreApplication>
#include <QTest>

// Chooses the window's language as the user does, with a click on its option button, and
// lets the language change that Qt then sends every widget arrive. True when the window
// speaks that language afterwards.
inline bool chooseLanguage(Form1 &form, Language language) {
    const QString button =
        language == Language::Italian ? QStringLiteral("Option1_0") : QStringLiteral("Option1_1");
    QTest::mouseClick(findControl(&form, button), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return form.language() == language;
}
