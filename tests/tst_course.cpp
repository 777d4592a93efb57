// A game's course, played again: random games, with presses, pauses and
// minimising (a pause the window makes), recorded and played back step by
// step give the very same states; a course made by hand or cut short plays
// to no points at all; and a course stays small.

#include "courseplayer.h"
#include "scriptedgame.h"

#include <QTest>

#include <random>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::string)

namespace {

using ScriptedGame::BoardHeight;
using ScriptedGame::BoardWidth;
using ScriptedGame::TickLength;

// What a player sees of a game at one moment.
struct TState
{
    TGameState State;
    int Score;
    double TimeLeft;
    std::vector<std::vector<int>> Animals; // left, top, width, height

    bool operator==(const TState &other) const
    {
        return State == other.State && Score == other.Score && TimeLeft == other.TimeLeft && Animals == other.Animals;
    }
};

TState StateOf(const TGame &game)
{
    TState state{game.State(), game.Score(), game.TimeLeft(), {}};
    for (const auto &animal : game.Squirrels())
        state.Animals.push_back({animal->FLeft, animal->FTop, animal->FWidth, animal->FHeight});
    return state;
}

// A game played at random to its end: ticks, presses (on an animal now and
// then), pauses and resumes, presses and ticks while paused. The states after
// every step that counted, a press or a tick of a running game.
struct TPlayed
{
    std::vector<TState> States;
    std::string Course;
    int Score = 0;
};

TPlayed PlayAtRandom(std::mt19937 &chance, TGameLevel level)
{
    std::mt19937 draws(chance());
    const TReplacedRandom random([&draws] { return int(draws() % 32768); });
    TPlayed played;
    TGame game;
    game.NewGame(level);
    while (game.State() != gsIdle) {
        const bool running = game.State() == gsRunning;
        switch (chance() % 10) {
        case 0:
            // The player's pause, or the one minimising makes: the same to the rules.
            game.TogglePause();
            break;
        case 1:
        case 2: {
            int x = int(chance() % BoardWidth);
            int y = int(chance() % BoardHeight);
            if (!game.Squirrels().empty() && chance() % 2 == 0) {
                const auto &animal = game.Squirrels()[chance() % game.Squirrels().size()];
                x = animal->FLeft + int(chance() % unsigned(animal->FWidth + 1));
                y = animal->FTop + int(chance() % unsigned(animal->FHeight + 1));
            }
            game.Press(x, y, Course::TButton(chance() % 3), int(chance() % 200));
            break;
        }
        default:
            game.Tick(TickLength, BoardWidth, BoardHeight);
            break;
        }
        const bool counted = running && game.State() != gsPaused;
        if (counted)
            played.States.push_back(StateOf(game));
        // A paused game may be left paused only for a while.
        if (game.State() == gsPaused && chance() % 3 == 0)
            game.TogglePause();
    }
    played.Course = game.Course();
    played.Score = game.Score();
    return played;
}

} // namespace

class TestCourse : public QObject
{
    Q_OBJECT

private slots:
    void playedAgainGivesTheSameGame();
    void aCourseIsSmall();
    void aFranticClickerKeepsNoCourse();
    void brokenCoursesPlayToNothing_data();
    void brokenCoursesPlayToNothing();
};

// Random games at every level, each recorded as it went and played again
// step by step from its course alone: the same states in the same order, and
// the same points. The random source is another one while it plays: the
// course needs none.
void TestCourse::playedAgainGivesTheSameGame()
{
    std::mt19937 chance(20261218);
    int games = 0;
    int steps = 0;
    for (int round = 0; round < 200; ++round) {
        const auto level = TGameLevel(round % 3);
        const TPlayed played = PlayAtRandom(chance, level);
        QVERIFY(!played.Course.empty());

        const TReplacedRandom elsewhere([] { return 7; });
        TCoursePlayer player(played.Course);
        QVERIFY(player.IsReadable());
        TGame game;
        game.NewGame(level);
        std::vector<TState> again;
        while (const auto step = player.Next(game)) {
            player.Play(game, *step);
            again.push_back(StateOf(game));
        }
        QVERIFY(!player.Broken());
        QCOMPARE(int(again.size()), int(played.States.size()));
        for (std::size_t i = 0; i < again.size(); ++i)
            QVERIFY2(again[i] == played.States[i], qPrintable(QStringLiteral("game %1, step %2").arg(round).arg(i)));
        QCOMPARE(PlayedPoints(played.Course, level), std::optional<int>(played.Score));
        // Played again, the game records the very same course.
        QCOMPARE(game.Course(), played.Course);
        ++games;
        steps += int(again.size());
    }
    qInfo("%d games, %d steps played again alike", games, steps);
}

// A game of thirty seconds with some sixty presses takes well under a
// kibibyte, and less again written as text.
void TestCourse::aCourseIsSmall()
{
    const TReplacedRandom random([] { return 3; });
    TGame game;
    game.NewGame(glExpert);
    for (int tick = 0; game.State() != gsIdle; ++tick) {
        if (tick % 5 < 2)
            game.Press(100 + tick, 200, Course::cbLeft, 80);
        game.Tick(TickLength, BoardWidth, BoardHeight);
    }
    const std::size_t bytes = game.Course().size();
    qInfo("a game of %d points with 62 presses: a course of %zu bytes", game.Score(), bytes);
    QVERIFY(bytes > 0 && bytes <= 768);
}

// Thousands of presses would make a course larger than the best scores'
// file should hold for one result: such a game keeps none.
void TestCourse::aFranticClickerKeepsNoCourse()
{
    const TReplacedRandom random([] { return 3; });
    TGame game;
    game.NewGame(glBeginner);
    while (game.State() != gsIdle) {
        for (int press = 0; press < 10; ++press)
            game.Press(400, 300);
        game.Tick(TickLength, BoardWidth, BoardHeight);
    }
    QVERIFY(game.Course().empty());
}

// Whatever the bytes hold, playing them ends, and anything but a whole game
// of this version gives no points.
void TestCourse::brokenCoursesPlayToNothing_data()
{
    QTest::addColumn<std::string>("course");
    const TReplacedRandom random([] { return 3; });
    TGame game;
    game.NewGame(glIntermediate);
    game.Press(10, 10, Course::cbRight, 50);
    while (game.State() != gsIdle)
        game.Tick(TickLength, BoardWidth, BoardHeight);
    const std::string whole = game.Course();
    QCOMPARE(PlayedPoints(whole, glIntermediate), std::optional<int>(game.Score()));

    QTest::newRow("nothing") << std::string();
    QTest::newRow("half a header") << whole.substr(0, 3);
    QTest::newRow("cut in the middle") << whole.substr(0, whole.size() / 2);
    QTest::newRow("cut by a byte") << whole.substr(0, whole.size() - 1);
    QTest::newRow("a byte more") << whole + '\x80';
    QTest::newRow("steps after the end") << whole + std::string(4, '\0');
    std::string future = whole;
    future[0] = char(Course::Version + 1);
    QTest::newRow("a later version") << future;
    std::string noTicks = whole;
    noTicks[1] = '\0';
    QTest::newRow("ticks of no length") << noTicks;
    std::string allOnes(whole.size(), '\xff');
    allOnes[0] = char(Course::Version);
    QTest::newRow("every bit set") << allOnes;
    std::mt19937 noise(7);
    std::string garbled = whole;
    for (std::size_t at = 5; at < garbled.size(); at += 3)
        garbled[at] = char(noise());
    QTest::newRow("garbled") << garbled;
    QTest::newRow("random bytes") << std::string("\x01\xc8\x30\x22\x60\x13\x37\xff\x00\x42", 10);
}

void TestCourse::brokenCoursesPlayToNothing()
{
    QFETCH(std::string, course);
    QCOMPARE(PlayedPoints(course, glIntermediate), std::nullopt);
}

QTEST_APPLESS_MAIN(TestCourse)
#include "tst_course.moc"
