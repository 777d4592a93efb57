// The main window as the desktop shows it: the desktop entry it names, and its
// board on a screen of 0.5, 1, 1.5 or 2 device pixels to the logical pixel.
// CTest runs this program once per ratio (QT_SCALE_FACTOR), each run in a
// folder of its own, where it leaves the board as shown in board.png.
//
// What the window shows is read from a grab of the whole window, in device
// pixels; which board pixel a device pixel belongs to is found by pressing
// there the way the platform reports a real pointer on it.

#include "board.h"
#include "catalogue.h"
#include "gametestmain.h"
#include "mainform.h"
#include "pixelcheck.h"
#include "scene.h"
#include "scriptedgame.h"
#include "settings.h"
#include "statusband.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace ScriptedGame;

namespace {

const QRgb Marker = qRgb(255, 0, 255); // a colour no drawing uses
const QRgb Outline = qRgb(38, 20, 8);  // the animals' dark outline

// A text pixel: the black status font, antialiased against the band, darkens
// the band in every channel.
bool IsInk(QRgb pixel)
{
    return pixel != BandColour && qRed(pixel) <= qRed(BandColour) && qGreen(pixel) <= qGreen(BandColour)
           && qBlue(pixel) <= qBlue(BandColour);
}

// A shown, active main window whose clock, once a game starts, only moves
// when the test says so: its real ticks would draw numbers that no test
// scripted.
struct TWindow
{
    TWindow()
    {
        form.show();
        form.activateWindow();
    }

    void NewGame()
    {
        form.Nowa1Click();
        form.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    }
    void Spawn(TScriptedRandom &random, const TSpawn &spawn)
    {
        Script(random, spawn);
        form.Timer1Timer();
    }
    TBoard *Board() const { return form.Board(); }
    const TGame &Game() const { return form.Game(); }
    double Ratio() const { return form.Board()->devicePixelRatioF(); }
    // The board's top-left corner in the window's device pixels; it may fall
    // inside a device pixel.
    QPointF Corner() const { return Board()->mapTo(&form, QPointF(0, 0)) * Ratio(); }

    // The whole window as drawn with `scene` on the board in place of the
    // window's own, one image pixel per device pixel. The board shows
    // nothing afterwards.
    QImage ShownWith(TScene &scene)
    {
        QObject::disconnect(Board(), &TBoard::Painting, &form, nullptr);
        const QMetaObject::Connection instead =
            QObject::connect(Board(), &TBoard::Painting, [&scene] { scene.PresentScene(); });
        scene.BuildBackBuffer();
        const QImage shown = Shown();
        QObject::disconnect(instead);
        return shown;
    }

    // The whole window as drawn, one image pixel per device pixel.
    QImage Shown()
    {
        QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1.0);
        return shown;
    }

    // A press and release as a real pointer on window device pixel `device`
    // makes them under Qt 6.4: the window gets the pixel's corner in logical
    // pixels, the widget under it that position rounded to whole ones.
    void PointerClick(const QPoint &device)
    {
        const QPointF scene = QPointF(device) / Ratio();
        const QPointF at = QPointF(scene.toPoint()) - Board()->mapTo(&form, QPointF(0, 0));
        const QPointF global = Board()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, scene, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Board(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, scene, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(Board(), &release);
    }

    // The board pixel that a pointer on that device pixel presses.
    QPoint Reached(const QPoint &device)
    {
        QPoint reached(-1, -1);
        const auto connection =
            QObject::connect(Board(), &TBoard::Pressed, [&reached](const QPoint &at) { reached = at; });
        PointerClick(device);
        QObject::disconnect(connection);
        return reached;
    }

    TMainForm form;
};

// The board pixel each device pixel of the board's part of the window is
// pressed as. Rows and columns are found apart: a column along one row of
// device pixels, a row down one column. Presses outside a running game
// change nothing.
struct TPressMap
{
    explicit TPressMap(TWindow &window)
    {
        const QPointF corner = window.Corner();
        const QSizeF size = QSizeF(window.Board()->size()) * window.Ratio();
        const QPoint first(int(std::ceil(corner.x())), int(std::ceil(corner.y())));
        const QPoint end(int(std::ceil(corner.x() + size.width())), int(std::ceil(corner.y() + size.height())));
        Device = QRect(first, end - QPoint(1, 1));
        for (int x = Device.left(); x <= Device.right(); ++x)
            Column.append(window.Reached(QPoint(x, Device.center().y())).x());
        for (int y = Device.top(); y <= Device.bottom(); ++y)
            Row.append(window.Reached(QPoint(Device.center().x(), y)).y());
    }

    QPoint BoardPixel(int x, int y) const { return {Column[x - Device.left()], Row[y - Device.top()]}; }

    QRect Device; // the window's device pixels a press on the board comes from
    QList<int> Column;
    QList<int> Row;
};

// The board as it must look: the forest floor with the animals drawn over it
// in order, in board pixels.
QImage ExpectedBoard(const TGame &game)
{
    QImage board = Catalogue::LoadPicture("BACKGROUND").Image().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&board);
    for (const auto &animal : game.Squirrels())
        painter.drawImage(QPoint(animal->FLeft, animal->FTop), animal->GetBitmap().Image());
    return board;
}

// Every board pixel in order, each one or more device pixels wide.
bool CoversEveryPixelOnce(const QList<int> &pixels, int count)
{
    if (pixels.isEmpty() || pixels.front() != 0 || pixels.back() != count - 1)
        return false;
    for (int i = 1; i < pixels.size(); ++i)
        if (pixels[i] != pixels[i - 1] && pixels[i] != pixels[i - 1] + 1)
            return false;
    return true;
}

// Whether two colours differ by no more than smoothing between like pixels may
// make them differ.
bool Near(QRgb shown, QRgb expected)
{
    return std::abs(qRed(shown) - qRed(expected)) <= 8 && std::abs(qGreen(shown) - qGreen(expected)) <= 8
           && std::abs(qBlue(shown) - qBlue(expected)) <= 8;
}

QString Where(int x, int y, const QPoint &board)
{
    return QString("device pixel %1,%2 (board pixel %3,%4)").arg(x).arg(y).arg(board.x()).arg(board.y());
}

} // namespace

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void namesItsDesktopEntry();
    void boardKeepsItsLogicalSize();
    void wholeBoardShows();
    void everyDevicePixelShowsTheBoardPixelPressedThere();
    void bandCoversExactlyItsRectangle();
    void statusTextHasTheScreensResolution();
    void pressLandsOnTheAnimalShown_data();
    void pressLandsOnTheAnimalShown();
};

void TestScreen::namesItsDesktopEntry()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromUtf8(ApplicationId));
}

void TestScreen::boardKeepsItsLogicalSize()
{
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(window.Ratio(), ratio);
    QCOMPARE(window.Board()->size(), QSize(BoardWidth, BoardHeight));

    const QImage &buffer = window.form.Scene()->Buffer();
    QCOMPARE(buffer.devicePixelRatio(), ratio);
    QCOMPARE(buffer.size(), QSize(int(std::lround(BoardWidth * ratio)), int(std::lround(BoardHeight * ratio))));

    // Below one device pixel to the board pixel, a device pixel shows more
    // than one board pixel, and presses skip some.
    if (ratio < 1)
        return;
    const TPressMap map(window);
    QVERIFY(CoversEveryPixelOnce(map.Column, BoardWidth));
    QVERIFY(CoversEveryPixelOnce(map.Row, BoardHeight));
}

// The whole board shows in its part of the window, scaled down where the
// screen has fewer device pixels than the board has pixels: each edge of the
// board along the same edge of its part of the window, an animal and the
// status line within.
void TestScreen::wholeBoardShows()
{
    const QRgb top = qRgb(255, 0, 0), bottom = qRgb(0, 0, 255), left = qRgb(255, 255, 0), right = qRgb(0, 255, 255);
    QImage floor(BoardWidth, BoardHeight, QImage::Format_RGB32);
    floor.fill(Marker);
    {
        QPainter painter(&floor);
        painter.fillRect(0, 0, BoardWidth, 8, top);
        painter.fillRect(0, BoardHeight - 8, BoardWidth, 8, bottom);
        painter.fillRect(0, 8, 8, BoardHeight - 16, left);
        painter.fillRect(BoardWidth - 8, 8, 8, BoardHeight - 16, right);
    }
    TScriptedRandom random;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.NewGame();
    window.Spawn(random, {300, 200, 1});
    TScene scene(*window.Board(), window.Game(), TPicture(std::make_shared<const QImage>(floor)));
    const QImage shown = window.ShownWith(scene);

    // The board's part of the window, from the device pixel its corner lies in.
    const double ratio = window.Ratio();
    const QPoint corner(int(std::floor(window.Corner().x() + 1e-6)), int(std::floor(window.Corner().y() + 1e-6)));
    const QRect board(corner, scene.Buffer().size());
    QVERIFY2(QRect(QPoint(0, 0), shown.size()).contains(board), "the board is cut off");
    QVERIFY(shown.copy(board).save(QDir::current().filePath(QStringLiteral("whole-board.png"))));
    const auto at = [&](double x, double y) { return shown.pixel(board.topLeft() + QPointF(x, y).toPoint()); };
    // A corner inside a device pixel leaves that pixel's row and column to
    // the window around the board.
    const double firstX = std::ceil(window.Corner().x() - 1e-6) - corner.x();
    const double firstY = std::ceil(window.Corner().y() - 1e-6) - corner.y();
    const double middleX = board.width() / 2.0, middleY = board.height() / 2.0;
    QVERIFY(Near(at(middleX, firstY), top));
    QVERIFY(Near(at(board.width() - 10, board.height() - 1), bottom)); // right of the status band
    QVERIFY(Near(at(firstX, middleY), left));
    QVERIFY(Near(at(board.width() - 1, middleY), right));

    // The runner's middle, and ink in the status band.
    QVERIFY(!Near(at((300 + 35) * ratio, (200 + 25) * ratio), Marker));
    int ink = 0;
    for (int y = int(BandRect.top() * ratio); y < int(BandRect.bottom() * ratio); ++y)
        for (int x = int(BandRect.left() * ratio); x < int(BandRect.right() * ratio); ++x)
            ink += IsInk(shown.pixel(board.topLeft() + QPoint(x, y)));
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

// The forest floor and the animals, pixel for pixel: each device pixel has
// exactly the colour of the board pixel a press there reaches. So pictures
// are enlarged without smoothing (no blended fringe at an outline) and a
// press lands on what the player sees, on odd and even board pixels alike.
void TestScreen::everyDevicePixelShowsTheBoardPixelPressedThere()
{
    TScriptedRandom random;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    if (window.Ratio() < 1)
        QSKIP("a device pixel shows more than one board pixel");
    window.NewGame();
    for (const TSpawn &spawn : {TSpawn{61, 81, 0}, TSpawn{300, 60, 1}, TSpawn{521, 261, 2}, TSpawn{180, 331, 3}})
        window.Spawn(random, spawn);
    QCOMPARE(window.Game().Squirrels().size(), size_t(4));
    const QImage shown = window.Shown();

    window.form.Pauza1Click();
    const TPressMap map(window);
    QVERIFY(shown.copy(map.Device).save(QDir::current().filePath(QStringLiteral("board.png"))));

    const QImage expected = ExpectedBoard(window.Game());
    for (int y = map.Device.top(); y <= map.Device.bottom(); ++y) {
        for (int x = map.Device.left(); x <= map.Device.right(); ++x) {
            const QPoint board = map.BoardPixel(x, y);
            if (board.y() < BandRect.top() && shown.pixel(x, y) != expected.pixel(board))
                QFAIL(qPrintable(Where(x, y, board)));
        }
    }
}

// The band takes exactly its board rectangle, (10, 525)-(710, 548) with the
// right and bottom edges outside, in device pixels too. The forest floor is
// the band's own colour along the bottom, so the board shows a scene over a
// floor of a colour of its own; only the text's descenders reach below.
void TestScreen::bandCoversExactlyItsRectangle()
{
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    if (window.Ratio() < 1)
        QSKIP("a device pixel shows more than one board pixel");
    const TPressMap map(window);
    QImage floor(BoardWidth, BoardHeight, QImage::Format_RGB32);
    floor.fill(Marker);
    TScene scene(*window.Board(), window.Game(), TPicture(std::make_shared<const QImage>(floor)));
    const QImage shown = window.ShownWith(scene);

    int bandPixels = 0, pixels = 0;
    for (int y = map.Device.top(); y <= map.Device.bottom(); ++y) {
        for (int x = map.Device.left(); x <= map.Device.right(); ++x) {
            const QPoint board = map.BoardPixel(x, y);
            const QRgb pixel = shown.pixel(x, y);
            if (BandRect.contains(board)) {
                ++pixels;
                bandPixels += pixel == BandColour;
                VERIFY_AT(pixel == BandColour || IsInk(pixel), Where(x, y, board));
            } else if (board.y() > BandRect.bottom() && board.x() >= BandRect.left() && board.x() <= BandRect.right()) {
                VERIFY_AT(pixel != BandColour, Where(x, y, board)); // floor or a descender
            } else {
                VERIFY_AT(pixel == Marker, Where(x, y, board));
            }
        }
    }
    QVERIFY(bandPixels > pixels * 8 / 10);
}

// The status line is drawn at the screen's own resolution, not enlarged from
// board pixels: device pixels of one board pixel differ along the letters.
void TestScreen::statusTextHasTheScreensResolution()
{
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    if (window.Ratio() <= 1.0)
        QSKIP("no more than one device pixel to the board pixel");
    window.NewGame();
    window.form.Pauza1Click();
    const TPressMap map(window);
    const QImage shown = window.Shown();

    int finer = 0;
    for (int y = map.Device.top(); y < map.Device.bottom(); ++y) {
        for (int x = map.Device.left(); x < map.Device.right(); ++x) {
            const QPoint board = map.BoardPixel(x, y);
            if (!BandRect.contains(board))
                continue;
            finer += map.BoardPixel(x + 1, y) == board && shown.pixel(x + 1, y) != shown.pixel(x, y);
            finer += map.BoardPixel(x, y + 1) == board && shown.pixel(x, y + 1) != shown.pixel(x, y);
        }
    }
    QVERIFY2(finer > 100, qPrintable(QString::number(finer)));
}

namespace {

enum TPress {
    LogicalCorner,    // at the animal's corner in board pixels, as QTest presses
    TopOutline,       // a pointer on the first device pixel of the top outline
    AboveTopOutline,  // ... on the device pixel above it: forest floor
    LeftOutline,      // a pointer on the first device pixel of the left outline
    BesideLeftOutline // ... on the device pixel left of it: forest floor
};

} // namespace

// The animal is the wide runner (71 x 50): its top row is outline from picture
// column 45 to 61 and its left column from picture row 29 to 33. At 1.5 an odd
// board pixel starts in the middle of a device pixel.
void TestScreen::pressLandsOnTheAnimalShown_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("press");
    QTest::addColumn<bool>("caught");
    for (const int corner : {300, 301}) {
        const char *parity = corner % 2 ? "odd" : "even";
        QTest::addRow("%s corner: logical corner", parity) << corner << corner - 100 << int(LogicalCorner) << true;
        QTest::addRow("%s corner: top outline", parity) << corner << corner - 100 << int(TopOutline) << true;
        QTest::addRow("%s corner: above it", parity) << corner << corner - 100 << int(AboveTopOutline) << false;
        QTest::addRow("%s corner: left outline", parity) << corner << corner - 100 << int(LeftOutline) << true;
        QTest::addRow("%s corner: beside it", parity) << corner << corner - 100 << int(BesideLeftOutline) << false;
    }
}

void TestScreen::pressLandsOnTheAnimalShown()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, press);
    QFETCH(bool, caught);
    TScriptedRandom random;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    if (window.Ratio() < 1 && press != LogicalCorner)
        QSKIP("a device pixel shows more than one board pixel");
    window.NewGame();
    window.Spawn(random, {left, top, 1});
    QCOMPARE(window.Game().Squirrels().size(), size_t(1));

    if (press == LogicalCorner) {
        QTest::mousePress(window.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(left, top));
        QTest::mouseRelease(window.Board(), Qt::LeftButton, Qt::NoModifier, QPoint(left, top));
    } else {
        // Walk across the edge, through the middle of one board pixel of the
        // outline, to the first device pixel drawn in the outline's colour.
        const bool downward = press == TopOutline || press == AboveTopOutline;
        const QPointF from = downward ? QPointF(left + 50.5, top - 3) : QPointF(left - 3, top + 31.5);
        const QPoint ground = downward ? QPoint(left + 50, top - 1) : QPoint(left - 1, top + 31);
        const QPoint step = downward ? QPoint(0, 1) : QPoint(1, 0);
        const QPointF start = window.Corner() + from * window.Ratio();
        QPoint device(int(std::floor(start.x())), int(std::floor(start.y())));
        const QImage shown = window.Shown();
        for (int i = 0; i < int(6 * window.Ratio()) && shown.pixel(device) != Outline; ++i)
            device += step;
        QCOMPARE(shown.pixel(device), Outline);
        if (press == AboveTopOutline || press == BesideLeftOutline) {
            device -= step;
            QCOMPARE(shown.pixel(device), Catalogue::LoadPicture("BACKGROUND").Image().pixel(ground));
        }
        window.PointerClick(device);
    }
    QCOMPARE(window.Game().Score(), caught ? 20 : -10);
    QCOMPARE(window.Game().Squirrels().empty(), caught);
}

ZEMBLIKI_TEST_MAIN(TestScreen)
#include "tst_screen.moc"
