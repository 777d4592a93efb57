// The rule by which each item of a menu, and each menu of the menu bar, gets
// its underlined letter.

#include "mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QTest>

class TestMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void mnemonicsFollowOneRule_data();
    void mnemonicsFollowOneRule();
};

// Within a menu, in order, the first character whose capital is an ASCII
// letter or digit no earlier item took; separators ("-" here) take none.
void TestMnemonics::mnemonicsFollowOneRule_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("letters taken move on")
        << QStringList{"Gra", "Poziom", "Pomoc"} << QStringList{"&Gra", "&Poziom", "P&omoc"};
    QTest::newRow("no Polish letter") << QStringList{"Ś", "Ślad", "Żółw"} << QStringList{"Ś", "Ś&lad", "Żół&w"};
    QTest::newRow("case does not matter") << QStringList{"abc", "Abc", "ABC"} << QStringList{"&abc", "A&bc", "AB&C"};
    QTest::newRow("digits") << QStringList{"1 gra", "10 gier"} << QStringList{"&1 gra", "1&0 gier"};
    QTest::newRow("separators take nothing") << QStringList{"Nowa", "-", "Nic"} << QStringList{"&Nowa", "", "N&ic"};
    QTest::newRow("an ampersand of the caption's own")
        << QStringList{"Tips & tricks", "&"} << QStringList{"&Tips && tricks", "&&"};
    QTest::newRow("nothing left to take") << QStringList{"a", "a", "ab"} << QStringList{"&a", "a", "a&b"};
}

void TestMnemonics::mnemonicsFollowOneRule()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QMenu menu;
    for (const QString &caption : captions) {
        if (caption == QLatin1String("-"))
            menu.addSeparator();
        else
            menu.addAction(caption);
    }
    AssignMnemonics(menu.actions());
    QStringList texts;
    for (const QAction *item : menu.actions())
        texts.append(item->text());
    QCOMPARE(texts, marked);
}

QTEST_MAIN(TestMnemonics)

#include "tst_mnemonics.moc"
