#include "game.h"

#include "random.h"

#include <algorithm>

namespace {

constexpr double GameLength = 30.0; // seconds of running clock
constexpr int CatchPoints = 20;
constexpr int MissPenalty = 10;
constexpr int EscapePenalty = 10;

// Spawn ranges: the tallest picture (56) may reach down to the status band at
// row 525 and the narrow ones (55) to the right edge; the wide running animal
// may stick out past the right edge, where the window cuts it off.
constexpr int SpawnMargin = 5;
constexpr int SpawnWidthReserve = 60;
constexpr int SpawnHeightReserve = 85;

// The rules name the levels in Polish, and know no other language; the
// windows translate each name where they show it. This mark is how the
// translation tools find the names (lupdate reads it as QT_TRANSLATE_NOOP,
// in the context "Level"); to the rules it is just the name.
constexpr const char *LevelCaption(const char * /*context*/, const char *name)
{
    return name;
}

// Hands every number drawn while it lives to the course.
class TTape
{
public:
    explicit TTape(TCourseRecorder &course)
    {
        GameRandom::Record([&course](int number, int bound) { course.Draw(number, bound); });
    }
    ~TTape() { GameRandom::Record({}); }
    TTape(const TTape &) = delete;
    TTape &operator=(const TTape &) = delete;
};

} // namespace

const TLevelInfo &LevelInfo(TGameLevel level)
{
    static const TLevelInfo table[] = {
        {LevelCaption("Level", "Początkujący"), 5, 12},
        {LevelCaption("Level", "Średniozaawansowany"), 4, 8},
        {LevelCaption("Level", "Ekspert"), 3, 4},
    };
    return table[level];
}

void TGame::NewGame(TGameLevel level)
{
    FScore = 0;
    FTimeLeft = GameLength;
    const TLevelInfo &info = LevelInfo(level);
    FLevel = level;
    FLifetime = info.Lifetime;
    FSpawnDivisor = info.SpawnDivisor;
    FLevelName = info.Caption;
    ClearSquirrels();
    FCourse.Start();
    FState = gsRunning;
}

void TGame::TogglePause()
{
    if (FState == gsRunning)
        FState = gsPaused;
    else if (FState == gsPaused)
        FState = gsRunning;
}

void TGame::Stop()
{
    ClearSquirrels();
    FState = gsIdle;
}

bool TGame::Press(int x, int y, Course::TButton button, int msSinceTick)
{
    if (FState != gsRunning)
        return false;
    FCourse.Press(x, y, button, msSinceTick);

    const auto caught = std::find_if(FSquirrels.begin(), FSquirrels.end(),
                                     [x, y](const auto &squirrel) { return squirrel->Contains(x, y); });
    if (caught == FSquirrels.end()) {
        FScore -= MissPenalty;
        return false;
    }
    FSquirrels.erase(caught);
    FScore += CatchPoints;
    return true;
}

TTickResult TGame::Tick(double seconds, int clientWidth, int clientHeight)
{
    TTickResult result;
    if (FState != gsRunning)
        return result;
    FCourse.Tick(seconds, clientWidth, clientHeight);
    // The numbers drawn in the tick go into the course.
    const TTape tape(FCourse);

    // The clock is a double on purpose: from 30.0, a hundred and fifty ticks of
    // 0.2 leave a tiny positive remainder, so a game lasts 151 ticks. The game
    // goes on only while time is left; a clock that is not a number has none.
    FTimeLeft -= seconds;
    if (!(FTimeLeft > 0)) {
        FState = gsIdle;
        result.GameOver = true;
        return result;
    }

    for (const auto &squirrel : FSquirrels)
        squirrel->Age(seconds);

    // Only the first animal without life leaves on a tick; any other waits,
    // still catchable, for a later tick.
    const auto expired =
        std::find_if(FSquirrels.begin(), FSquirrels.end(), [](const auto &squirrel) { return !squirrel->IsAlive(); });
    if (expired != FSquirrels.end()) {
        FSquirrels.erase(expired);
        FScore -= EscapePenalty;
        result.Expired = true;
    }

    result.Added = SpawnSquirrel(clientWidth, clientHeight);
    return result;
}

TSquirrel *TGame::SpawnSquirrel(int clientWidth, int clientHeight)
{
    // The chance is drawn on every attempt, also when the empty board makes it moot.
    const int chance = GameRandom::Below(FSpawnDivisor);
    if (chance != 0 && !FSquirrels.empty())
        return nullptr;

    // A board too small to hold an animal gets none.
    if (clientWidth <= SpawnWidthReserve || clientHeight <= SpawnHeightReserve)
        return nullptr;

    const int y = GameRandom::Below(clientHeight - SpawnHeightReserve) + SpawnMargin;
    const int x = GameRandom::Below(clientWidth - SpawnWidthReserve) + SpawnMargin;
    auto candidate = std::make_unique<TSquirrel>(x, y, FLifetime);

    // A turned-away candidate is simply dropped; the score does not change.
    const bool blocked = std::any_of(FSquirrels.begin(), FSquirrels.end(),
                                     [&candidate](const auto &existing) { return Overlaps(*existing, *candidate); });
    if (blocked)
        return nullptr;

    FSquirrels.push_back(std::move(candidate));
    return FSquirrels.back().get();
}

void TGame::ClearSquirrels()
{
    FSquirrels.clear();
}
