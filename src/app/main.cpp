#include "app/form1.h"
#include "platform/display_check.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (const QString reason = platform::missingDisplayReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Coilmetra"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Lets Wayland compositors find the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Coilmetra"));

    Form1 form1;
    form1.show();
    return QApplication::exec();
}
