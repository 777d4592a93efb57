// A built-in picture or cursor that cannot be found: the player sees an error
// box that names it, and the program goes on.

#include "board.h"
#include "catalogue.h"
#include "gametestmain.h"
#include "mainform.h"
#include "modalhelper.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// Takes the built-in pictures and cursors out of the resource tree; what was
// decoded before stays decoded. (Outside any namespace, as the resource
// functions are.)
static void WithdrawBuiltInItems()
{
    Q_CLEANUP_RESOURCE(catalogue_items);
}

static void RestoreBuiltInItems()
{
    Q_INIT_RESOURCE(catalogue_items);
}

class TestMissingItems : public QObject
{
    Q_OBJECT

private slots:
    void missingItemIsNamedAndTheGameGoesOn_data();
    void missingItemIsNamedAndTheGameGoesOn();
    void cleanupTestCase();
};

void TestMissingItems::missingItemIsNamedAndTheGameGoesOn_data()
{
    QTest::addColumn<bool>("backgroundDecoded");
    QTest::addColumn<QString>("missing");
    // Runs first: nothing has been decoded yet.
    QTest::newRow("background") << false << "BACKGROUND";
    QTest::newRow("cursor") << true << "CURSOR_HAND";
}

void TestMissingItems::missingItemIsNamedAndTheGameGoesOn()
{
    QFETCH(bool, backgroundDecoded);
    QFETCH(QString, missing);
    RestoreBuiltInItems();
    if (backgroundDecoded)
        Catalogue::LoadPicture("BACKGROUND");
    WithdrawBuiltInItems();

    TErrorBoxWatch opening;
    TMainForm form;
    QTRY_COMPARE(opening.text, QStringLiteral("Brak wbudowanego zasobu \"%1\".").arg(missing));
    QCOMPARE(opening.title, QStringLiteral("Zembliki"));
    QVERIFY(opening.critical);

    // The window comes up all the same, and a game can be played as far as
    // the pictures allow: the first tick cannot bring in an animal.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction *>(QStringLiteral("Nowa1"))->trigger();
    QCOMPARE(form.Game().State(), gsRunning);

    TErrorBoxWatch ticking;
    QTimer::singleShot(0, &form, &TMainForm::Timer1Timer);
    QTRY_VERIFY(ticking.text.contains(QStringLiteral("ANIMAL_")));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.Game().State(), gsRunning);
    QVERIFY(form.Game().TimeLeft() < 30.0);
    QVERIFY(form.Game().Squirrels().empty());
    QTest::mouseClick(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(form.Game().Score(), -10);
}

void TestMissingItems::cleanupTestCase()
{
    RestoreBuiltInItems();
}

ZEMBLIKI_TEST_MAIN(TestMissingItems)
#include "tst_missingitems.moc"
