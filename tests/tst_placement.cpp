// Where the game's windows open: the main window, the rules, About and best
// scores windows and the end-of-game box centred on the screen, frame
// included, also when the window manager finishes the frame late; a window
// larger than the screen; and where a window goes for a position from the
// command line.

#include "commandline.h"
#include "dialogkinds.h"
#include "gametestmain.h"
#include "mainform.h"
#include "mainwindow.h"
#include "okdialog.h"
#include "placement.h"
#include "playtotheend.h"

#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void windowsOpenCentredFrameIncluded_data();
    void windowsOpenCentredFrameIncluded();
    void gameOverBoxIsCentredOnTheScreen();
    void oversizedWindowKeepsItsTitleBarOnScreen();
    void windowFollowsItsFrameUntilMoved_data();
    void windowFollowsItsFrameUntilMoved();
    void clientAreaMakesRoomForTheFrame_data();
    void clientAreaMakesRoomForTheFrame();
    void clientAreaStandsWhereThePlayerAsked_data();
    void clientAreaStandsWhereThePlayerAsked();
    void onlyAFinishedFrameCounts_data();
    void onlyAFinishedFrameCounts();
};

// Centred on the screen with the frame, not the client area alone.
void TestPlacement::windowsOpenCentredFrameIncluded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("main window") << "main";
    QTest::newRow("rules") << Rules;
    QTest::newRow("about") << About;
    QTest::newRow("scores") << Scores;
}

void TestPlacement::windowsOpenCentredFrameIncluded()
{
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("main"))
        window = std::make_unique<TMainForm>();
    else
        window = MakeDialog(kind);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QMargins frame = window->windowHandle()->frameMargins();
    QVERIFY2(!frame.isNull(), "the platform gives windows a frame");

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect outer = window->geometry().marginsAdded(frame);
    QTRY_VERIFY2((outer.center() - area.center()).manhattanLength() <= 1, "the frame is centred");
    QCOMPARE(window->frameGeometry(), outer);
}

// The end-of-game box opens centred on the screen, frame included, as the
// rules and About windows do, not over the main window wherever it stands.
void TestPlacement::gameOverBoxIsCentredOnTheScreen()
{
    TWindow window;
    window.form.move(20, 40);
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.form.Nowa1Click();

    QRect frame;
    TickToTheEnd(window.form, [&frame](QWidget *box) {
        QVERIFY(qobject_cast<QMessageBox *>(box));
        frame = box->frameGeometry();
        static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
    });

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2((frame.center() - area.center()).manhattanLength() <= 1,
             qPrintable(QStringLiteral("frame at %1,%2").arg(frame.x()).arg(frame.y())));
    QVERIFY(frame.size() != window.form.frameGeometry().size());
}

// A window larger than the screen (a large scale factor on a small screen)
// keeps its title bar and its top-left corner on the screen.
void TestPlacement::oversizedWindowKeepsItsTitleBarOnScreen()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TOkDialog window(area.width() * 3, area.height() * 3, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.frameGeometry().topLeft(), area.topLeft());
    QCOMPARE(window.geometry().topLeft(),
             area.topLeft()
                 + QPoint(window.windowHandle()->frameMargins().left(), window.windowHandle()->frameMargins().top()));
}

// A window manager may report a frame it has not finished, and the finished
// one only after the game has placed the window for the first: openbox puts
// the window at its frame's corner before it moves it in, so that the frame
// has, for a moment, no left or top. The window follows its frame for as
// long as it stands where the game put it; one the player has moved stays.
void TestPlacement::windowFollowsItsFrameUntilMoved_data()
{
    QTest::addColumn<bool>("moved");
    QTest::newRow("left where the game put it") << false;
    QTest::newRow("moved by the player") << true;
}

void TestPlacement::windowFollowsItsFrameUntilMoved()
{
    QFETCH(bool, moved);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QMargins unfinished(0, 0, 2, 21);
    const QMargins finished(1, 20, 1, 1);
    QMargins frame; // not framed yet
    QWidget window;
    window.resize(212, 108);
    CentreOnScreen(&window, [&frame](const QWidget *) { return frame; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), CentredClientArea(window.size(), QMargins(), area));

    frame = unfinished;
    window.repaint();
    QCOMPARE(window.geometry(), CentredClientArea(window.size(), unfinished, area));
    const QRect putByThePlayer(area.topLeft() + QPoint(40, 60), window.size());
    if (moved)
        window.setGeometry(putByThePlayer);

    frame = finished;
    window.repaint();
    QCOMPARE(window.geometry(), moved ? putByThePlayer : CentredClientArea(window.size(), finished, area));
}

// Where the client area goes so that the frame around it is centred, for
// frames of every shape; a window larger than the free area starts at its
// top-left corner.
void TestPlacement::clientAreaMakesRoomForTheFrame_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("no frame") << QSize(780, 570) << QMargins() << screen << QRect(122, 99, 780, 570);
    QTest::newRow("title bar") << QSize(780, 570) << QMargins(1, 24, 1, 1) << screen << QRect(122, 111, 780, 570);
    QTest::newRow("panel above") << QSize(440, 351) << QMargins(4, 20, 4, 4) << QRect(0, 30, 1024, 738)
                                 << QRect(292, 232, 440, 351);
    QTest::newRow("second screen") << QSize(234, 181) << QMargins(2, 2, 2, 2) << QRect(1024, 0, 1280, 1024)
                                   << QRect(1547, 422, 234, 181);
    QTest::newRow("taller than the screen")
        << QSize(780, 1700) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1280, 1024) << QRect(250, 30, 780, 1700);
    QTest::newRow("larger than the screen")
        << QSize(2340, 1707) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1280, 1024) << QRect(4, 30, 2340, 1707);
}

void TestPlacement::clientAreaMakesRoomForTheFrame()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    QCOMPARE(CentredClientArea(client, frame, area), placed);
}

// Where the client area goes for a position from the command line: the
// frame's corner at it, counted from the left and top or from the right and
// bottom of the desktop, moved in as far as needed to stay on the screen's
// free area, its top-left corner first where the window is larger.
void TestPlacement::clientAreaStandsWhereThePlayerAsked_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<bool>("fromBottom");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QSize client(780, 570); // framed by 1, 24, 1, 1: 782 x 595
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("+100+50") << client << QPoint(100, 50) << false << false << screen << screen
                             << QRect(101, 74, 780, 570);
    QTest::newRow("-0-0: bottom-right corner")
        << client << QPoint(0, 0) << true << true << screen << screen << QRect(243, 197, 780, 570);
    QTest::newRow("-10+20") << client << QPoint(10, 20) << true << false << screen << screen
                            << QRect(233, 44, 780, 570);
    QTest::newRow("off the right and bottom: moved in")
        << client << QPoint(5000, 5000) << false << false << screen << screen << QRect(243, 197, 780, 570);
    QTest::newRow("off the left and top: moved in")
        << client << QPoint(5000, 5000) << true << true << screen << screen << QRect(1, 24, 780, 570);
    QTest::newRow("under a panel: below it")
        << client << QPoint(0, 0) << false << false << screen << QRect(0, 30, 1024, 738) << QRect(1, 54, 780, 570);
    QTest::newRow("second screen") << client << QPoint(1100, 10) << false << false << QRect(0, 0, 2304, 1024)
                                   << QRect(1024, 0, 1280, 1024) << QRect(1101, 34, 780, 570);
    QTest::newRow("larger than the screen: top-left corner")
        << QSize(2340, 1707) << QPoint(100, 100) << false << false << screen << screen << QRect(1, 24, 2340, 1707);
}

void TestPlacement::clientAreaStandsWhereThePlayerAsked()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, offsets);
    QFETCH(bool, fromRight);
    QFETCH(bool, fromBottom);
    QFETCH(QRect, desktop);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    const TWindowPosition position{offsets.x(), offsets.y(), fromRight, fromBottom};
    QCOMPARE(ClientAreaAt(client, QMargins(1, 24, 1, 1), position, desktop, area), placed);
}

// A window is placed for its frame only once the window manager has
// finished it. Taken while openbox still built it, one pixel wide, the frame
// of the end-of-game box put the box's corner, not its middle, in the middle
// of the screen, and it stayed there.
void TestPlacement::onlyAFinishedFrameCounts_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("finished");
    QTest::newRow("none yet") << QMargins() << false;
    QTest::newRow("title bar and borders") << QMargins(1, 20, 1, 1) << true;
    QTest::newRow("title bar alone") << QMargins(0, 24, 0, 0) << true;
    QTest::newRow("borders alone") << QMargins(2, 2, 2, 2) << true;
    QTest::newRow("one pixel round a 231 x 114 box") << QMargins(0, 0, -230, -113) << false;
    QTest::newRow("reaching back at the top") << QMargins(1, -1, 1, 1) << false;
}

void TestPlacement::onlyAFinishedFrameCounts()
{
    QFETCH(QMargins, frame);
    QFETCH(bool, finished);
    QCOMPARE(IsFinishedFrame(frame), finished);
}

ZEMBLIKI_TEST_MAIN(TestPlacement)

#include "tst_placement.moc"
