// The game: states, score, clock, spawning, expiry and catching, driven by
// scripted random numbers so that every animal's place is known in advance.

#include "game.h"
#include "scriptedgame.h"

#include <QTest>

#include <limits>

using namespace ScriptedGame;

namespace {

// Ticks with no new animal (the board is not empty) and no expiry expected.
void TickQuietly(TGame &game, TScriptedRandom &random, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        ScriptNoSpawn(random);
        const TTickResult result = Tick(game);
        QVERIFY(!result.Added && !result.Expired && !result.GameOver);
    }
}

QList<QPoint> Corners(const TGame &game)
{
    QList<QPoint> corners;
    for (const auto &squirrel : game.Squirrels())
        corners.append(QPoint(squirrel->FLeft, squirrel->FTop));
    return corners;
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void startsIdleAndEmpty();
    void levelTable_data();
    void levelTable();
    void newGameStartsAFullRunningGame_data();
    void newGameStartsAFullRunningGame();
    void togglePauseTwiceChangesNothing();
    void wholeGameTakes151Ticks();
    void lastTickOnlyEndsTheGame();
    void gameEndsUnlessTimeIsLeft_data();
    void gameEndsUnlessTimeIsLeft();
    void animalsStayAfterTheEnd();
    void animalExpiresOnItsLastTick_data();
    void animalExpiresOnItsLastTick();
    void onlyTheFirstDeadAnimalLeavesPerTick();
    void pressCatchesTheOlderOfOverlappingAnimals();
    void pressJustPastThePictureStillCatches();
    void missesDriveTheScoreBelowZero();
    void nothingHappensOutsideARunningGame_data();
    void nothingHappensOutsideARunningGame();
    void spawnPlacesWithinTheBoard_data();
    void spawnPlacesWithinTheBoard();
    void spawnChanceFollowsTheLevel_data();
    void spawnChanceFollowsTheLevel();
    void overlappingCandidateIsTurnedAway();
    void tinyBoardGetsNoAnimal_data();
    void tinyBoardGetsNoAnimal();
    void scriptedGame();
};

void TestGame::startsIdleAndEmpty()
{
    const TGame game;
    QCOMPARE(game.State(), gsIdle);
    QCOMPARE(game.Score(), 0);
    QCOMPARE(game.TimeLeft(), 0.0);
    QVERIFY(game.LevelName().empty());
    QVERIFY(game.Squirrels().empty());
}

void TestGame::levelTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lifetime");
    QTest::addColumn<int>("divisor");
    QTest::newRow("beginner") << int(glBeginner) << "Początkujący" << 5 << 12;
    QTest::newRow("intermediate") << int(glIntermediate) << "Średniozaawansowany" << 4 << 8;
    QTest::newRow("expert") << int(glExpert) << "Ekspert" << 3 << 4;
}

void TestGame::levelTable()
{
    QFETCH(int, level);
    QFETCH(QString, caption);
    QFETCH(int, lifetime);
    QFETCH(int, divisor);
    TGame game;
    game.NewGame(TGameLevel(level));
    QCOMPARE(int(game.Level()), level);
    QCOMPARE(QString::fromStdString(game.LevelName()), caption);
    QCOMPARE(game.Lifetime(), lifetime);
    QCOMPARE(game.SpawnDivisor(), divisor);
}

// From any state, at any level (the same one included), a new game starts
// running with a full clock, no points and no animals.
void TestGame::newGameStartsAFullRunningGame_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("from idle") << int(gsIdle);
    QTest::newRow("from running, same level") << int(gsRunning);
    QTest::newRow("from paused, same level") << int(gsPaused);
}

void TestGame::newGameStartsAFullRunningGame()
{
    QFETCH(int, before);
    TScriptedRandom random;
    TGame game;
    if (before != gsIdle) {
        game.NewGame(glIntermediate);
        Script(random, {100, 100, 0});
        QVERIFY(Tick(game).Added);
        QVERIFY(!game.Press(700, 20));
        if (before == gsPaused)
            game.TogglePause();
        QCOMPARE(int(game.State()), before);
    }

    game.NewGame(glIntermediate);
    QCOMPARE(game.State(), gsRunning);
    QCOMPARE(game.Score(), 0);
    QCOMPARE(game.TimeLeft(), 30.0);
    QVERIFY(game.Squirrels().empty());

    // The empty board always gets the first animal on the first tick.
    Script(random, {200, 150, 1, 7});
    const TTickResult first = Tick(game);
    QVERIFY(first.Added);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(200, 150)});
}

void TestGame::togglePauseTwiceChangesNothing()
{
    TScriptedRandom random;
    TGame game;
    game.TogglePause();
    QCOMPARE(game.State(), gsIdle);

    game.NewGame(glExpert);
    Script(random, {300, 200, 0});
    Tick(game);
    game.Press(10, 10);
    game.TogglePause();
    QCOMPARE(game.State(), gsPaused);
    game.TogglePause();
    QCOMPARE(game.State(), gsRunning);
    QCOMPARE(game.Score(), -10);
    QCOMPARE(game.TimeLeft(), 30.0 - 0.2);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(300, 200)});
}

// The clock is a double: 150 ticks of 0.2 leave a tiny positive remainder, so
// the 150th tick is an ordinary one and the 151st ends the game.
void TestGame::wholeGameTakes151Ticks()
{
    const TReplacedRandom random([] { return 1; }); // one animal at (6, 6), never another
    TGame game;
    game.NewGame(glBeginner);
    int ticks = 0;
    while (game.State() == gsRunning) {
        const double before = game.TimeLeft();
        const TTickResult result = Tick(game);
        ++ticks;
        if (ticks == 150) {
            QVERIFY(!result.GameOver);
            QVERIFY(game.TimeLeft() > 0.0);
            QVERIFY(game.TimeLeft() < 1e-12);
        }
        if (!result.GameOver)
            QCOMPARE(game.TimeLeft(), before - 0.2);
        QVERIFY(ticks <= 151);
    }
    QCOMPARE(ticks, 151);
    QCOMPARE(game.State(), gsIdle);
}

// The last tick ages nothing, removes nothing and draws nothing.
void TestGame::lastTickOnlyEndsTheGame()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glExpert);
    Script(random, {100, 100, 0});
    const TTickResult big = game.Tick(29.9, BoardWidth, BoardHeight);
    QVERIFY(!big.GameOver);
    QVERIFY(big.Added);

    const TTickResult last = game.Tick(0.2, BoardWidth, BoardHeight);
    QVERIFY(last.GameOver);
    QVERIFY(!last.Added);
    QVERIFY(!last.Expired);
    QCOMPARE(game.State(), gsIdle);
    QCOMPARE(game.Squirrels().size(), size_t(1));
    QCOMPARE(random.Left(), 0);
}

// The game goes on only while time is left: a clock at exactly 0, below it,
// or not a number at all ends it, and that tick draws nothing.
void TestGame::gameEndsUnlessTimeIsLeft_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("over");
    QTest::newRow("just short of the whole clock") << 29.999 << false;
    QTest::newRow("exactly the whole clock") << 30.0 << true;
    QTest::newRow("more than the whole clock") << 31.0 << true;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true;
}

void TestGame::gameEndsUnlessTimeIsLeft()
{
    QFETCH(double, seconds);
    QFETCH(bool, over);
    TScriptedRandom random;
    TGame game;
    game.NewGame(glIntermediate);
    if (!over)
        Script(random, {100, 100, 0});

    const TTickResult result = game.Tick(seconds, BoardWidth, BoardHeight);
    QCOMPARE(result.GameOver, over);
    QCOMPARE(game.State(), over ? gsIdle : gsRunning);
    QCOMPARE(bool(result.Added), !over);
    QCOMPARE(random.Left(), 0);
}

void TestGame::animalsStayAfterTheEnd()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glBeginner);
    Script(random, {400, 300, 1});
    Tick(game);
    game.Tick(29.8, BoardWidth, BoardHeight); // ends the game
    QCOMPARE(game.State(), gsIdle);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(400, 300)});

    game.NewGame(glBeginner);
    QVERIFY(game.Squirrels().empty());
}

// An animal that joined on some tick leaves, costing 10 points, on the 25th,
// 20th or 15th tick after it.
void TestGame::animalExpiresOnItsLastTick_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticksToLive");
    QTest::newRow("beginner") << int(glBeginner) << 25;
    QTest::newRow("intermediate") << int(glIntermediate) << 20;
    QTest::newRow("expert") << int(glExpert) << 15;
}

void TestGame::animalExpiresOnItsLastTick()
{
    QFETCH(int, level);
    QFETCH(int, ticksToLive);
    TScriptedRandom random;
    TGame game;
    game.NewGame(TGameLevel(level));
    Script(random, {100, 100, 0});
    QVERIFY(Tick(game).Added);

    TickQuietly(game, random, ticksToLive - 1);
    QCOMPARE(game.Squirrels().size(), size_t(1));
    QCOMPARE(game.Score(), 0);

    // The board is empty again at once, so the same tick brings a new animal.
    Script(random, {500, 300, 1, 5});
    const TTickResult last = Tick(game);
    QVERIFY(last.Expired);
    QVERIFY(last.Added);
    QCOMPARE(game.Score(), -10);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(500, 300)});
}

void TestGame::onlyTheFirstDeadAnimalLeavesPerTick()
{
    TScriptedRandom random;
    TGame game;
    // Two animals, then one long tick that takes both lives at once.
    const auto bothOutOfLife = [&] {
        game.NewGame(glIntermediate);
        Script(random, {100, 100, 0});
        Tick(game);
        Script(random, {300, 100, 0});
        Tick(game);
        ScriptNoSpawn(random);
        return game.Tick(5.0, BoardWidth, BoardHeight);
    };

    // Only the older leaves.
    TTickResult result = bothOutOfLife();
    QVERIFY(result.Expired);
    QCOMPARE(game.Score(), -10);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(300, 100)});

    // The other, out of life but still on the board, can still be caught...
    QVERIFY(game.Press(310, 110));
    QCOMPARE(game.Score(), 10);

    // ...or, left alone, it goes on the next tick for another 10.
    bothOutOfLife();
    Script(random, {500, 300, 0});
    result = Tick(game);
    QVERIFY(result.Expired);
    QVERIFY(result.Added);
    QCOMPARE(game.Score(), -20);
}

// A runner (71 x 50) at (100, 100) and a seated animal (55 x 56) at (110, 97)
// cross without a corner of the newcomer inside the first, so both stand.
void TestGame::pressCatchesTheOlderOfOverlappingAnimals()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glExpert);
    Script(random, {100, 100, 1});
    Tick(game);
    Script(random, {110, 97, 0});
    QVERIFY(Tick(game).Added);

    QVERIFY(game.Press(120, 120));
    QCOMPARE(game.Score(), 20);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(110, 97)});
    QCOMPARE(game.Squirrels().front()->FWidth, 55);
}

void TestGame::pressJustPastThePictureStillCatches()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glBeginner);
    Script(random, {100, 100, 0});
    Tick(game);
    QVERIFY(!game.Press(156, 100));
    QCOMPARE(game.Score(), -10);
    QVERIFY(game.Press(155, 100));
    QCOMPARE(game.Score(), 10);
    QVERIFY(game.Squirrels().empty());
}

void TestGame::missesDriveTheScoreBelowZero()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glBeginner);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!game.Press(400, 540)); // the status band counts as board
    QCOMPARE(game.Score(), -30);
}

// Presses and ticks outside a running game touch nothing and draw nothing.
void TestGame::nothingHappensOutsideARunningGame_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("before the first game") << "idle";
    QTest::newRow("paused") << "paused";
    QTest::newRow("after the end") << "ended";
}

void TestGame::nothingHappensOutsideARunningGame()
{
    QFETCH(QString, situation);
    TScriptedRandom random;
    TGame game;
    if (situation != "idle") {
        game.NewGame(glIntermediate);
        Script(random, {100, 100, 0});
        Tick(game);
        game.Press(500, 500);
        if (situation == "paused")
            game.TogglePause();
        else
            game.Tick(60.0, BoardWidth, BoardHeight);
    }
    const TGameState state = game.State();
    const int score = game.Score();
    const double timeLeft = game.TimeLeft();
    const QList<QPoint> corners = Corners(game);

    QVERIFY(!game.Press(100, 100));
    QVERIFY(!game.Press(500, 500));
    const TTickResult result = Tick(game);
    QVERIFY(!result.Added && !result.Expired && !result.GameOver);

    QCOMPARE(game.State(), state);
    QCOMPARE(game.Score(), score);
    QCOMPARE(game.TimeLeft(), timeLeft);
    QCOMPARE(Corners(game), corners);
}

// On the 780 x 550 board x runs from 5 to 724 and y from 5 to 469.
void TestGame::spawnPlacesWithinTheBoard_data()
{
    QTest::addColumn<int>("yDraw");
    QTest::addColumn<int>("xDraw");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("smallest") << 0 << 0 << QPoint(5, 5);
    QTest::newRow("largest") << 464 << 719 << QPoint(724, 469);
    QTest::newRow("wrapping") << 465 << 720 << QPoint(5, 5);
    QTest::newRow("largest draw") << 32767 << 32767 << QPoint(32767 % 720 + 5, 32767 % 465 + 5);
}

void TestGame::spawnPlacesWithinTheBoard()
{
    QFETCH(int, yDraw);
    QFETCH(int, xDraw);
    QFETCH(QPoint, corner);
    TScriptedRandom random{0, yDraw, xDraw, 0};
    TGame game;
    game.NewGame(glIntermediate);
    Tick(game);
    QCOMPARE(Corners(game), QList<QPoint>{corner});
    // The tallest picture ends at the status band, never inside it.
    QVERIFY(game.Squirrels().front()->FTop + 56 <= 525);
}

// With animals on the board a new one comes only when the chance draw is a
// multiple of the level's divisor.
void TestGame::spawnChanceFollowsTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("chance");
    QTest::addColumn<bool>("spawns");
    QTest::newRow("beginner, 12") << int(glBeginner) << 12 << true;
    QTest::newRow("beginner, 8") << int(glBeginner) << 8 << false;
    QTest::newRow("intermediate, 24") << int(glIntermediate) << 24 << true;
    QTest::newRow("intermediate, 4") << int(glIntermediate) << 4 << false;
    QTest::newRow("expert, 4") << int(glExpert) << 4 << true;
    QTest::newRow("expert, 6") << int(glExpert) << 6 << false;
}

void TestGame::spawnChanceFollowsTheLevel()
{
    QFETCH(int, level);
    QFETCH(int, chance);
    QFETCH(bool, spawns);
    TScriptedRandom random;
    TGame game;
    game.NewGame(TGameLevel(level));
    // Any chance draw brings the first animal to the empty board.
    Script(random, {100, 100, 0, chance + 1});
    QVERIFY(Tick(game).Added);

    if (spawns)
        Script(random, {400, 300, 0, chance});
    else
        random.Append({chance});
    QCOMPARE(Tick(game).Added != nullptr, spawns);
    QCOMPARE(int(game.Squirrels().size()), spawns ? 2 : 1);
    QCOMPARE(random.Left(), 0);
}

// Edges count, so a newcomer whose top-left corner falls on an animal's
// bottom-right corner is turned away; the score does not change.
void TestGame::overlappingCandidateIsTurnedAway()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glExpert);
    Script(random, {100, 100, 0});
    Tick(game);
    Script(random, {155, 156, 1});
    const TTickResult result = Tick(game);
    QVERIFY(!result.Added);
    QCOMPARE(game.Score(), 0);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(100, 100)});
    QCOMPARE(random.Left(), 0);
}

// A board too small to place an animal gets none; nothing divides by zero.
void TestGame::tinyBoardGetsNoAnimal_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("width 60") << 60 << 550;
    QTest::newRow("height 85") << 780 << 85;
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("negative") << -100 << -100;
}

void TestGame::tinyBoardGetsNoAnimal()
{
    QFETCH(int, width);
    QFETCH(int, height);
    TScriptedRandom random{0};
    TGame game;
    game.NewGame(glExpert);
    const TTickResult result = game.Tick(TickLength, width, height);
    QVERIFY(!result.Added);
    QVERIFY(game.Squirrels().empty());
    QCOMPARE(random.Left(), 0);

    // The smallest board that holds one: x and y can only be 5.
    random.Append({0, 0, 0, 0});
    QVERIFY(game.Tick(TickLength, 61, 86).Added);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(5, 5)});
}

// A short intermediate game told tick by tick: every spawn, catch, miss and
// expiry known in advance.
void TestGame::scriptedGame()
{
    TScriptedRandom random;
    TGame game;
    game.NewGame(glIntermediate);

    // Tick 1: the empty board gets a seated animal at (50, 60).
    Script(random, {50, 60, 0, 3});
    TTickResult result = Tick(game);
    QCOMPARE(result.Added, game.Squirrels().back().get());
    QCOMPARE(result.Added->FWidth, 55);

    // Tick 2: the chance (16 % 8 == 0) brings a runner at (600, 400).
    Script(random, {600, 400, 1, 16});
    QVERIFY(Tick(game).Added);

    // Tick 3: a draw that misses the chance brings nothing.
    random.Append({17});
    QVERIFY(!Tick(game).Added);

    // A press beside both misses; one on the runner's far corner catches it.
    QVERIFY(!game.Press(300, 300));
    QVERIFY(game.Press(671, 450));
    QCOMPARE(game.Score(), 10);
    QCOMPARE(Corners(game), QList<QPoint>{QPoint(50, 60)});

    // Ticks 4 to 20: the seated animal ages.
    TickQuietly(game, random, 17);

    // Tick 21, its 20th: it leaves (-10), the empty board gets a runner at
    // (5, 5), and the remaining ticks pass quietly.
    Script(random, {5, 5, 2});
    result = Tick(game);
    QVERIFY(result.Expired);
    QVERIFY(result.Added);
    QCOMPARE(game.Score(), 0);

    // Ticks 22 to 40 pass; tick 41 takes the runner too.
    TickQuietly(game, random, 19);
    Script(random, {700, 460, 0});
    result = Tick(game);
    QVERIFY(result.Expired && result.Added);
    QCOMPARE(game.Score(), -10);

    // Pause: ticks do nothing; resume and catch the last one at its corner.
    game.TogglePause();
    QVERIFY(!Tick(game).Added);
    game.TogglePause();
    QVERIFY(game.Press(700, 460));
    QCOMPARE(game.Score(), 10);
    QCOMPARE(random.Left(), 0);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
