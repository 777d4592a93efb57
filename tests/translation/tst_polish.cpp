// The game in Polish as a Polish player meets it: Qt's own words too, such
// as the rules text's context menu, are Polish, from Qt's translation. The
// menu open over the rules window is left to look at in
// polish-context-menu.png.

#include "application.h"
#include "contextmenu.h"
#include "help.h"
#include "language.h"
#include "translation.h"

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

class TestPolish : public QObject
{
    Q_OBJECT

private slots:
    void rulesTextMenuIsPolish();
};

void TestPolish::rulesTextMenuIsPolish()
{
    THelpForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *rules = form.findChild<QTextEdit *>(QStringLiteral("RichEdit1"));
    QVERIFY(rules);
    // The title line selected, so that there is something to copy.
    QTextCursor cursor = rules->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    rules->setTextCursor(cursor);

    const TContextMenu menu(&form, rules->viewport(), QPoint(60, 12));
    QVERIFY(menu.Picture.save(QStringLiteral("polish-context-menu.png")));
    QCOMPARE(menu.Items, (QStringList{QStringLiteral("S&kopiuj\tCtrl+C"), QStringLiteral("Zaznacz wszystko\tCtrl+A")}));
}

// As the program starts: the player's language first, then the application
// object.
int main(int argc, char *argv[])
{
    const TTranslation polish(PolishLanguage);
    TGameApplication application(argc, argv);
    TestPolish test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_polish.moc"
