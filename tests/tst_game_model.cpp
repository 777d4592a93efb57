// Thousands of random games played against a small model of the rules that
// counts in whole ticks instead of doubles and shares no code with the game.
// After every step the game must agree with the model.

#include "game.h"
#include "scriptedrandom.h"

#include <QTest>

#include <deque>
#include <random>
#include <vector>

namespace {

constexpr int BoardWidth = 780;
constexpr int BoardHeight = 550;
constexpr int TicksPerGame = 151; // the 151st tick of 0.2 s ends the game

struct TModelAnimal
{
    int Serial; // order of appearance
    int Left, Top, Width, Height;
    int TicksAged = 0;

    bool Holds(int x, int y) const { return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height; }
};

// The rules as a player would state them, in whole ticks.
class TModel
{
public:
    void NewGame(TGameLevel level)
    {
        static const int lifetimes[] = {5, 4, 3};
        static const int divisors[] = {12, 8, 4};
        Running = true;
        Paused = false;
        TicksRun = 0;
        LifetimeTicks = lifetimes[level] * 5;
        Divisor = divisors[level];
        Animals.clear();
        Catches = Misses = Escapes = 0;
    }

    void TogglePause()
    {
        if (Running)
            Paused = !Paused;
    }

    bool InPlay() const { return Running && !Paused; }

    void Press(int x, int y)
    {
        if (!InPlay())
            return;
        for (auto it = Animals.begin(); it != Animals.end(); ++it) {
            if (it->Holds(x, y)) {
                Animals.erase(it);
                ++Catches;
                return;
            }
        }
        ++Misses;
    }

    // `draws` are the numbers the game drew on this tick, in order.
    void Tick(std::deque<int> &draws)
    {
        if (!InPlay())
            return;
        if (++TicksRun == TicksPerGame) {
            Running = false;
            return;
        }
        for (auto &animal : Animals)
            ++animal.TicksAged;
        for (auto it = Animals.begin(); it != Animals.end(); ++it) {
            if (it->TicksAged >= LifetimeTicks) {
                Animals.erase(it);
                ++Escapes;
                break;
            }
        }
        const int chance = Take(draws);
        if (chance % Divisor != 0 && !Animals.empty())
            return;
        const int top = Take(draws) % (BoardHeight - 85) + 5;
        const int left = Take(draws) % (BoardWidth - 60) + 5;
        const int picture = Take(draws) % 4 + 1; // ANIMAL_1 and ANIMAL_4 are seated
        const bool seated = picture == 1 || picture == 4;
        TModelAnimal candidate{NextSerial++, left, top, seated ? 55 : 71, seated ? 56 : 50};
        for (const auto &existing : Animals) {
            for (const auto &corner : CornersOf(candidate))
                if (existing.Holds(corner.x(), corner.y()))
                    return;
        }
        Animals.push_back(candidate);
    }

    static std::vector<QPoint> CornersOf(const TModelAnimal &a)
    {
        return {{a.Left, a.Top},
                {a.Left + a.Width, a.Top},
                {a.Left, a.Top + a.Height},
                {a.Left + a.Width, a.Top + a.Height}};
    }

    int Score() const { return 20 * Catches - 10 * Misses - 10 * Escapes; }

    bool Running = false;
    bool Paused = false;
    int TicksRun = 0;
    int LifetimeTicks = 0;
    int Divisor = 1;
    int NextSerial = 0;
    int Catches = 0, Misses = 0, Escapes = 0;
    std::vector<TModelAnimal> Animals;

private:
    static int Take(std::deque<int> &draws)
    {
        if (draws.empty())
            throw std::logic_error("the game drew fewer numbers than the rules ask for");
        const int n = draws.front();
        draws.pop_front();
        return n;
    }
};

} // namespace

class TestGameModel : public QObject
{
    Q_OBJECT

private slots:
    void randomGamesAgreeWithTheModel();
};

void TestGameModel::randomGamesAgreeWithTheModel()
{
    std::mt19937 engine(20261215);
    std::deque<int> draws; // what the game drew since the last step
    const TReplacedRandom random([&] {
        const int n = int(engine() % 32768);
        draws.push_back(n);
        return n;
    });
    auto uniform = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };

    const TGameState states[2][2] = {{gsIdle, gsIdle}, {gsRunning, gsPaused}};
    int caught = 0, escaped = 0, games = 0;
    for (games = 0; games < 3000; ++games) {
        TGame game;
        TModel model;
        const auto level = TGameLevel(uniform(0, 2));
        game.NewGame(level);
        model.NewGame(level);

        for (int step = 0; step < 260; ++step) {
            const int roll = uniform(0, 99);
            if (roll < 70) {
                game.Tick(0.2, BoardWidth, BoardHeight);
                model.Tick(draws);
                QVERIFY2(draws.empty(), "the game drew more numbers than the rules ask for");
            } else if (roll < 93) {
                // Aim at an animal or beside one, edges included, or anywhere.
                int x = uniform(0, BoardWidth - 1), y = uniform(0, BoardHeight - 1);
                if (!model.Animals.empty() && roll < 88) {
                    const auto &target = model.Animals[uniform(0, int(model.Animals.size()) - 1)];
                    x = target.Left + uniform(-1, target.Width + 1);
                    y = target.Top + uniform(-1, target.Height + 1);
                }
                game.Press(x, y);
                model.Press(x, y);
            } else if (roll < 99) {
                game.TogglePause();
                model.TogglePause();
            } else {
                const auto again = TGameLevel(uniform(0, 2));
                game.NewGame(again);
                model.NewGame(again);
            }

            QCOMPARE(game.State(), states[model.Running][model.Paused]);
            QCOMPARE(game.Score(), model.Score());
            const auto &squirrels = game.Squirrels();
            QCOMPARE(squirrels.size(), model.Animals.size());
            for (size_t i = 0; i < squirrels.size(); ++i) {
                const TSquirrel &s = *squirrels[i];
                const TModelAnimal &m = model.Animals[i];
                QCOMPARE(QRect(s.FLeft, s.FTop, s.FWidth, s.FHeight), QRect(m.Left, m.Top, m.Width, m.Height));
                // In order of appearance, and no newcomer broke the corner rule.
                if (i > 0)
                    QVERIFY(model.Animals[i - 1].Serial < m.Serial);
                for (size_t j = 0; j < i; ++j)
                    QVERIFY(!Overlaps(*squirrels[j], s));
                // Nothing outlives its lifetime: it leaves on its last tick.
                QVERIFY(m.TicksAged < model.LifetimeTicks);
                QCOMPARE(s.IsAlive(), true);
            }
        }
        caught += model.Catches;
        escaped += model.Escapes;
    }
    // The random play really exercised catching and escaping.
    QVERIFY(caught > 1000);
    QVERIFY(escaped > 1000);
    qInfo("%d games, %d catches, %d escapes", games, caught, escaped);
}

QTEST_APPLESS_MAIN(TestGameModel)
#include "tst_game_model.moc"
