// The program hands Qt none of its arguments: options that Qt would otherwise act on
// change nothing, while Qt's environment variables still do.
#include "app/form1.h"
#include "app/qt_arguments.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <vector>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void windowIgnoresQtOptions() {
        Form1 form1;
        form1.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form1));
        QCOMPARE(form1.windowHandle()->title(), QStringLiteral("Main"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(form1.layoutDirection(), Qt::LeftToRight);
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    void environmentStillChoosesThePlatform() {
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    }

    void onlyTheProgramNameArrives() {
        QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("coilmetra")});
    }
};

int main(int argc, char *argv[]) {
    // What a user might type after the program's name.
    QByteArrayList typed{"coilmetra", "-qwindowtitle", "X",       "-reverse", "-platform",
                         "minimal",   "-stylesheet",   "red.qss", "1500"};
    std::vector<char *> typedArgv;
    for (QByteArray &argument : typed)
        typedArgv.push_back(argument.data());
    typedArgv.push_back(nullptr);
    QtArguments qtArguments(int(typed.size()), typedArgv.data());
    QApplication application(qtArguments.argc(), qtArguments.argv());
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_command_line.moc"
