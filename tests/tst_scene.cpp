// The board's picture: status line, band, transparency, draw order and the
// back buffer's life, read back from the buffer pixel by pixel.

#include "catalogue.h"
#include "pixelcheck.h"
#include "scene.h"
#include "sceneowner.h"
#include "scriptedgame.h"
#include "statusband.h"
#include "statusline.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <memory>

using namespace ScriptedGame;

namespace {

const QRgb Marker = qRgb(255, 0, 255); // a background colour no drawing uses

class TFakeOwner : public TSceneOwner
{
public:
    explicit TFakeOwner(double ratio = 1.0)
        : FRatio(ratio)
    {
    }
    QSize ClientSize() const override { return {BoardWidth, BoardHeight}; }
    double DevicePixelRatio() const override { return FRatio; }
    void Present(const QImage & /*buffer*/) override { ++Presented; }
    // The window moved to a screen of another density.
    void MoveToRatio(double ratio) { FRatio = ratio; }

    int Presented = 0;

private:
    double FRatio;
};

TPicture MarkerBackground()
{
    QImage image(BoardWidth, BoardHeight, QImage::Format_RGB32);
    image.fill(Marker);
    return TPicture(std::make_shared<const QImage>(image));
}

// A text pixel: drawn by the black status font, antialiased against the band.
bool IsInk(QRgb pixel)
{
    return qGreen(pixel) < qGreen(BandColour);
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void statusText_data();
    void statusText();
    void bandIsRefilledAndNothingElse();
    void shorterTextLeavesNothingOfTheLonger();
    void whiteGroundShowsTheBackground();
    void laterAnimalIsOnTop();
    void newAnimalIsDrawnAloneWithoutPresenting();
    void nothingHappensWithoutABuffer();
    void rebuiltBufferShowsTheWholeScene();
    void bufferIsBuiltOnlyWhenMissingOrOfAnotherDensity();
    void highDensityKeepsHardEdgesAndTheBand();
};

// The game in a known state, with the status line it must show.
void TestScene::statusText_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("misses");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("text");
    QTest::newRow("before any game") << -1 << 0 << false << "Naciśnij F2, aby rozpocząć nową grę.";
    QTest::newRow("new game: 30.0 shows 30") << 0 << 0 << false << "Zdobyte punkty: 0      Pozostały czas: 30";
    QTest::newRow("29.8 shows 29") << 1 << 0 << false << "Zdobyte punkty: 0      Pozostały czas: 29";
    QTest::newRow("0.2 shows 0") << 149 << 0 << false << "Zdobyte punkty: 0      Pozostały czas: 0";
    QTest::newRow("a tiny remainder shows 0") << 150 << 0 << false << "Zdobyte punkty: 0      Pozostały czas: 0";
    QTest::newRow("negative score") << 1 << 3 << false << "Zdobyte punkty: -30      Pozostały czas: 29";
    QTest::newRow("paused: neither score nor time") << 3 << 1 << true << "Gra wstrzymana - naciśnij F3 aby wznowić.";
    QTest::newRow("after the end") << 151 << 0 << false << "Naciśnij F2, aby rozpocząć nową grę.";
}

void TestScene::statusText()
{
    QFETCH(int, ticks);
    QFETCH(int, misses);
    QFETCH(bool, paused);
    QFETCH(QString, text);
    TScriptedRandom random;
    TGame game;
    if (ticks >= 0) {
        game.NewGame(glBeginner);
        // A board too small for any animal: the clock runs, the score is the misses'.
        for (int i = 0; i < ticks; ++i) {
            random.Append({0});
            game.Tick(TickLength, 60, 85);
        }
        for (int i = 0; i < misses; ++i)
            game.Press(700, 500);
        if (paused)
            game.TogglePause();
    }
    QCOMPARE(StatusText(game), text);
}

namespace {

// A scene over a game, with a fake window that counts presentations.
struct TBoardScene
{
    explicit TBoardScene(TPicture background = Catalogue::LoadPicture("BACKGROUND"), double ratio = 1.0)
        : owner(ratio)
        , scene(owner, game, std::move(background))
    {
    }

    TFakeOwner owner;
    TGame game;
    TScene scene;
};

QImage Plain(const QImage &buffer)
{
    QImage plain = buffer.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    return plain;
}

int InkPixels(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += IsInk(image.pixel(x, y));
    return ink;
}

// Every pixel of the animal's picture: its keyed-out ground shows what lies
// beneath, everything else is the picture's own colour.
void VerifyAnimalDrawn(const QImage &buffer, const QImage &beneath, const TSquirrel &animal)
{
    const QImage &picture = animal.GetBitmap().Image();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb source = picture.pixel(x, y);
            const QRgb expected = qAlpha(source) == 0 ? beneath.pixel(animal.FLeft + x, animal.FTop + y) : source;
            if (buffer.pixel(animal.FLeft + x, animal.FTop + y) != (expected | 0xff000000u))
                QFAIL(qPrintable(QString("picture pixel %1,%2 of the animal at %3,%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(animal.FLeft)
                                     .arg(animal.FTop)));
        }
    }
}

} // namespace

// The band is (10, 525)-(710, 548), right and bottom edges exclusive: the
// columns and rows around it keep the background unless text reaches them.
void TestScene::bandIsRefilledAndNothingElse()
{
    TBoardScene board(MarkerBackground());
    board.scene.BuildBackBuffer();
    const QImage buffer = Plain(board.scene.Buffer());

    int bandPixels = 0;
    for (int y = 0; y < BoardHeight; ++y) {
        for (int x = 0; x < BoardWidth; ++x) {
            const QRgb pixel = buffer.pixel(x, y);
            if (BandRect.contains(x, y)) {
                VERIFY_AT(pixel == BandColour || IsInk(pixel), QString("band pixel %1,%2").arg(x).arg(y));
                bandPixels += pixel == BandColour;
            } else if (pixel != Marker) {
                // Only descenders of the text may reach below the band.
                VERIFY_AT(y >= 548 && x >= 10 && x < 710, QString("pixel %1,%2 drawn").arg(x).arg(y));
            }
        }
    }
    QVERIFY(bandPixels > BandRect.width() * BandRect.height() * 8 / 10);
    for (int y = 520; y < BoardHeight; ++y) {
        QCOMPARE(buffer.pixel(9, y), Marker);
        QCOMPARE(buffer.pixel(710, y), Marker);
    }
    for (int x = 0; x < BoardWidth; ++x)
        QCOMPARE(buffer.pixel(x, 524), Marker);
    // The text starts at the band's left end.
    QVERIFY(InkPixels(buffer, QRect(10, 525, 30, 23)) > 20);
}

// The band is filled again before every text, and nothing of the earlier
// text's descenders stays below it either.
void TestScene::shorterTextLeavesNothingOfTheLonger()
{
    TBoardScene longer(MarkerBackground());
    longer.game.NewGame(glExpert);
    for (int i = 0; i < 12; ++i)
        longer.game.Press(700, 500);
    longer.scene.BuildBackBuffer();
    longer.game.TogglePause();
    longer.scene.PresentScene();

    TBoardScene shorter(MarkerBackground());
    shorter.game.NewGame(glExpert);
    shorter.game.TogglePause();
    shorter.scene.BuildBackBuffer();

    const QRect bandAndBelow(BandRect.left(), BandRect.top(), BandRect.width(), BoardHeight - BandRect.top());
    const QImage a = Plain(longer.scene.Buffer()).copy(bandAndBelow);
    const QImage b = Plain(shorter.scene.Buffer()).copy(bandAndBelow);
    QCOMPARE(a, b);
}

void TestScene::whiteGroundShowsTheBackground()
{
    TScriptedRandom random;
    TBoardScene board;
    board.game.NewGame(glBeginner);
    const TSpawn spawns[] = {{40, 40, 0}, {200, 40, 1}, {360, 40, 2}, {520, 40, 3}};
    for (const TSpawn &spawn : spawns) {
        Script(random, spawn);
        QVERIFY(Tick(board.game).Added);
    }
    board.scene.BuildBackBuffer();
    const QImage buffer = Plain(board.scene.Buffer());
    const QImage &background = Catalogue::LoadPicture("BACKGROUND").Image();
    for (const auto &animal : board.game.Squirrels())
        VerifyAnimalDrawn(buffer, background, *animal);
    QCOMPARE(buffer.pixel(700, 300), background.pixel(700, 300));
}

// Where animals overlap, the one that came later covers the earlier.
void TestScene::laterAnimalIsOnTop()
{
    TScriptedRandom random;
    TBoardScene board;
    board.game.NewGame(glBeginner);
    Script(random, {100, 100, 1});
    Tick(board.game);
    Script(random, {110, 97, 0, 12});
    QVERIFY(Tick(board.game).Added);
    board.scene.BuildBackBuffer();

    const QImage buffer = Plain(board.scene.Buffer());
    const TSquirrel &older = *board.game.Squirrels()[0];
    const TSquirrel &newer = *board.game.Squirrels()[1];
    VerifyAnimalDrawn(buffer, buffer, newer);
    // Some pixel of the older one is covered by the newer one's drawing.
    const QImage &olderPicture = older.GetBitmap().Image();
    const QImage &newerPicture = newer.GetBitmap().Image();
    int covered = 0;
    for (int y = newer.FTop; y < newer.FTop + newer.FHeight; ++y)
        for (int x = newer.FLeft; x < newer.FLeft + newer.FWidth; ++x)
            if (QRect(older.FLeft, older.FTop, older.FWidth, older.FHeight).contains(x, y)
                && qAlpha(olderPicture.pixel(x - older.FLeft, y - older.FTop)) != 0
                && qAlpha(newerPicture.pixel(x - newer.FLeft, y - newer.FTop)) != 0)
                ++covered;
    QVERIFY(covered > 50);
}

// A new animal is painted over what is there; the caller presents.
void TestScene::newAnimalIsDrawnAloneWithoutPresenting()
{
    TScriptedRandom random;
    TBoardScene board(MarkerBackground());
    board.game.NewGame(glBeginner);
    board.scene.BuildBackBuffer();
    const QImage before = Plain(board.scene.Buffer());
    const int presented = board.owner.Presented;

    Script(random, {300, 200, 1});
    const TTickResult result = Tick(board.game);
    board.scene.DrawSquirrel(result.Added);
    board.scene.DrawSquirrel(nullptr);
    QCOMPARE(board.owner.Presented, presented);

    const QImage after = Plain(board.scene.Buffer());
    VerifyAnimalDrawn(after, before, *result.Added);
    // The status line was not redrawn: it still shows the full 30 seconds.
    QCOMPARE(after.copy(BandRect), before.copy(BandRect));
}

void TestScene::nothingHappensWithoutABuffer()
{
    TScriptedRandom random;
    TBoardScene board;
    board.game.NewGame(glBeginner);
    Script(random, {300, 200, 1});
    const TTickResult result = Tick(board.game);

    const auto tryEverything = [&] {
        board.scene.RenderScene();
        board.scene.PresentScene();
        board.scene.DrawSquirrel(result.Added);
    };
    tryEverything();
    QVERIFY(!board.scene.BufferReady());
    QVERIFY(board.scene.Buffer().isNull());
    QCOMPARE(board.owner.Presented, 0);

    board.scene.BuildBackBuffer();
    QCOMPARE(board.owner.Presented, 1);
    board.scene.ReleaseBackBuffer();
    tryEverything();
    QVERIFY(!board.scene.BufferReady());
    QVERIFY(board.scene.Buffer().isNull());
    QCOMPARE(board.owner.Presented, 1);
}

// Building again replaces the buffer and draws the scene whole, also what
// was never drawn into the old one.
void TestScene::rebuiltBufferShowsTheWholeScene()
{
    TScriptedRandom random;
    TBoardScene board;
    board.game.NewGame(glIntermediate);
    board.scene.BuildBackBuffer();
    Script(random, {300, 200, 1});
    Tick(board.game);
    board.scene.BuildBackBuffer();
    board.scene.BuildBackBuffer();
    QCOMPARE(board.owner.Presented, 3);

    TBoardScene fresh;
    Script(random, {300, 200, 1});
    fresh.game.NewGame(glIntermediate);
    Tick(fresh.game);
    fresh.scene.BuildBackBuffer();
    QCOMPARE(Plain(board.scene.Buffer()), Plain(fresh.scene.Buffer()));
    QCOMPARE(board.scene.Buffer().size(), QSize(BoardWidth, BoardHeight));
}

// Shown or activated again, the window keeps its buffer and what it shows;
// only a missing buffer, or one made for a screen of another density, is
// built anew.
void TestScene::bufferIsBuiltOnlyWhenMissingOrOfAnotherDensity()
{
    TBoardScene board;
    board.scene.EnsureBackBuffer();
    QVERIFY(board.scene.BufferReady());
    QCOMPARE(board.owner.Presented, 1);
    const qint64 first = board.scene.Buffer().cacheKey();
    board.scene.EnsureBackBuffer();
    QCOMPARE(board.owner.Presented, 1);
    QCOMPARE(board.scene.Buffer().cacheKey(), first);

    board.owner.MoveToRatio(1.5);
    board.scene.EnsureBackBuffer();
    QCOMPARE(board.owner.Presented, 2);
    QCOMPARE(board.scene.Buffer().devicePixelRatio(), 1.5);
    QCOMPARE(board.scene.Buffer().size(), QSize(1170, 825));
    board.scene.EnsureBackBuffer();
    QCOMPARE(board.owner.Presented, 2);

    board.scene.ReleaseBackBuffer();
    board.scene.EnsureBackBuffer();
    QVERIFY(board.scene.BufferReady());
    QCOMPARE(board.owner.Presented, 3);
}

// On a screen with two device pixels to the board pixel, the buffer has the
// screen's resolution, pictures are doubled without smoothing and the band
// still covers exactly its board rectangle.
void TestScene::highDensityKeepsHardEdgesAndTheBand()
{
    TScriptedRandom random;
    TBoardScene board(MarkerBackground(), 2.0);
    board.game.NewGame(glBeginner);
    Script(random, {300, 200, 0});
    Tick(board.game);
    board.scene.BuildBackBuffer();

    const QImage buffer = Plain(board.scene.Buffer());
    QCOMPARE(buffer.size(), QSize(2 * BoardWidth, 2 * BoardHeight));
    QCOMPARE(board.scene.Buffer().devicePixelRatio(), 2.0);

    const TSquirrel &animal = *board.game.Squirrels().front();
    const QImage &picture = animal.GetBitmap().Image();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb source = picture.pixel(x, y);
            const QRgb expected = qAlpha(source) == 0 ? Marker : (source | 0xff000000u);
            for (int d = 0; d < 4; ++d) {
                const int bx = 2 * (animal.FLeft + x) + d % 2, by = 2 * (animal.FTop + y) + d / 2;
                if (buffer.pixel(bx, by) != expected)
                    QFAIL(qPrintable(QString("device pixel %1,%2").arg(bx).arg(by)));
            }
        }
    }
    for (int x = 0; x < 2 * BoardWidth; ++x)
        QCOMPARE(buffer.pixel(x, 2 * 524 + 1), Marker);
    for (int y = 2 * 520; y < 2 * BoardHeight; ++y) {
        QCOMPARE(buffer.pixel(2 * 10 - 1, y), Marker);
        QCOMPARE(buffer.pixel(2 * 710, y), Marker);
    }
    QCOMPARE(buffer.pixel(2 * 10, 2 * 525), BandColour);
    QCOMPARE(buffer.pixel(2 * 710 - 1, 2 * 548 - 1), BandColour);
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
