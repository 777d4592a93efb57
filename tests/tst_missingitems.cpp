// A built-in item that cannot be found. A missing picture shows an error box
// that names it, and the program goes on; a missing cursor leaves the default
// arrow, with no error at all.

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

#include <algorithm>
#include <cstdlib>
#include <iterator>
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
    // Runs first: nothing has been decoded yet.
    void missingPictureIsNamedAndTheGameGoesOn();
    void missingCursorsLeaveTheArrowQuietly();
    void cleanupTestCase();
};

void TestMissingItems::missingPictureIsNamedAndTheGameGoesOn()
{
    WithdrawBuiltInItems();

    TErrorBoxWatch opening;
    TMainForm form;
    QTRY_COMPARE(opening.text, QStringLiteral("Brak wbudowanego zasobu „BACKGROUND”."));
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

// Every picture is there, decoded before the items went; the cursors are not.
void TestMissingItems::missingCursorsLeaveTheArrowQuietly()
{
    RestoreBuiltInItems();
    Catalogue::LoadPicture("BACKGROUND");
    for (const char *animal : {"ANIMAL_1", "ANIMAL_2", "ANIMAL_3", "ANIMAL_4"})
        Catalogue::LoadTransparentPicture(animal);
    WithdrawBuiltInItems();

    // The random numbers are seeded all the same: they no longer run as
    // they would from a known seed.
    std::srand(1);
    const int unseeded[] = {std::rand(), std::rand(), std::rand()};
    std::srand(1);
    TErrorBoxWatch noBox;
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int drawn[] = {std::rand(), std::rand(), std::rand()};
    QVERIFY(!std::equal(std::begin(drawn), std::end(drawn), std::begin(unseeded)));

    QCOMPARE(form.Board()->cursor().shape(), Qt::ArrowCursor);
    form.findChild<QAction *>(QStringLiteral("Nowa1"))->trigger();
    QTest::mousePress(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(form.Board()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(form.Game().Score(), -10);
    QTest::mouseRelease(form.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(form.Board()->cursor().shape(), Qt::ArrowCursor);
    QTest::qWait(50);
    QVERIFY(noBox.text.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMissingItems::cleanupTestCase()
{
    RestoreBuiltInItems();
}

ZEMBLIKI_TEST_MAIN(TestMissingItems)
#include "tst_missingitems.moc"
