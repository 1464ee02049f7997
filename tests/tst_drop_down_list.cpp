#include "platform/drop_down_list.h"

#include <QSignalSpy>
#include <QTest>

// The window's start-up and language switch rely on these, and QComboBox alone does
// differently in each case.
class TestDropDownList : public QObject {
    Q_OBJECT

private slots:
    void fillingRaisesNothingAndSelectsNothing() {
        platform::DropDownList list;
        QSignalSpy clicks(&list, &platform::DropDownList::clicked);
        QCOMPARE(list.appendEntry(QStringLiteral("a")), 0);
        list.setEntryData(0, 785);
        QCOMPARE(list.appendEntry(QStringLiteral("b")), 1);
        list.setEntryData(1, -7);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.entryData(0), 785);
        QCOMPARE(list.entryData(1), -7);
    }

    void settingTheSelectionAlwaysClicksBeforeReturning() {
        platform::DropDownList list;
        list.appendEntry(QStringLiteral("a"));
        list.appendEntry(QStringLiteral("b"));
        int clicksSeen = 0;
        int indexSeenInClick = -2;
        connect(&list, &platform::DropDownList::clicked, &list, [&] {
            ++clicksSeen;
            indexSeenInClick = list.listIndex();
        });

        list.setListIndex(0);
        QCOMPARE(clicksSeen, 1);
        QCOMPARE(indexSeenInClick, 0);
        list.setListIndex(0); // already selected: still a click
        QCOMPARE(clicksSeen, 2);
        list.setListIndex(1);
        QCOMPARE(clicksSeen, 3);
        QCOMPARE(indexSeenInClick, 1);
        list.setListIndex(7); // no such entry
        QCOMPARE(clicksSeen, 3);
    }

    void emptyingRaisesNothing() {
        platform::DropDownList list;
        list.appendEntry(QStringLiteral("a"));
        list.setListIndex(0);
        QSignalSpy clicks(&list, &platform::DropDownList::clicked);
        list.clearEntries();
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.listIndex(), -1);
        list.appendEntry(QStringLiteral("again"));
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(clicks.count(), 0);
    }

    void usersChoiceClicks() {
        platform::DropDownList list;
        list.appendEntry(QStringLiteral("a"));
        list.appendEntry(QStringLiteral("b"));
        list.setListIndex(0);
        list.show();
        list.setFocus();
        QSignalSpy clicks(&list, &platform::DropDownList::clicked);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.listIndex(), 1);
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(TestDropDownList)
#include "tst_drop_down_list.moc"
