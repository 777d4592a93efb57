#pragma once

#include "course.h"
#include "squirrel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

enum TGameState { gsIdle, gsRunning, gsPaused };

enum TGameLevel { glBeginner, glIntermediate, glExpert };

// Every level, in the order the Level menu lists them.
constexpr std::array<TGameLevel, 3> AllLevels = {glBeginner, glIntermediate, glExpert};

// One row of the level table.
struct TLevelInfo
{
    const char *Caption; // the level menu item's text, UTF-8
    int Lifetime;        // whole seconds an animal stays
    int SpawnDivisor;    // a board with animals gets a new one with a chance of 1 in this
};

const TLevelInfo &LevelInfo(TGameLevel level);

// What one tick changed. When GameOver is set, Added is null and Expired false.
struct TTickResult
{
    TSquirrel *Added = nullptr; // joined the board on this tick; owned by the game
    bool Expired = false;       // an animal whose life ran out was removed
    bool GameOver = false;      // this tick ended the game
};

// The game itself: state of play, score, clock, level and the animals on the
// board. It owns no clock and draws nothing; its owner feeds it ticks and
// presses and redraws according to what each call reports.
class TGame
{
public:
    using TSquirrelList = std::vector<std::unique_ptr<TSquirrel>>;

    TGame() = default;
    TGame(const TGame &) = delete;
    TGame &operator=(const TGame &) = delete;

    // Abandons any game in progress and starts a running one at `level`.
    void NewGame(TGameLevel level);
    // Running <-> paused; an idle game stays idle.
    void TogglePause();
    // Ends a game in progress without a result: the board empties and the
    // game is idle, as between games.
    void Stop();
    // A press at board coordinates during a running game: catches the oldest
    // animal there (+20) or costs 10. True when an animal was caught. The
    // button and the time since the last tick only go into the course.
    bool Press(int x, int y, Course::TButton button = Course::cbLeft, int msSinceTick = 0);
    // Advances a running game by `seconds` on a board of the given size.
    TTickResult Tick(double seconds, int clientWidth, int clientHeight);
    void ClearSquirrels();

    TGameState State() const { return FState; }
    int Score() const { return FScore; }
    TGameLevel Level() const { return FLevel; }
    const std::string &LevelName() const { return FLevelName; }
    double TimeLeft() const { return FTimeLeft; }
    int Lifetime() const { return FLifetime; }
    int SpawnDivisor() const { return FSpawnDivisor; }
    // Oldest first.
    const TSquirrelList &Squirrels() const { return FSquirrels; }
    // How the game went since it started, to play it again
    // (TCoursePlayer); empty where it cannot be kept.
    std::string Course() const { return FCourse.Bytes(); }

private:
    TSquirrel *SpawnSquirrel(int clientWidth, int clientHeight);

    TGameState FState = gsIdle;
    int FScore = 0;
    TGameLevel FLevel = glIntermediate;
    std::string FLevelName;
    double FTimeLeft = 0.0;
    int FLifetime = 0;
    int FSpawnDivisor = 0;
    TSquirrelList FSquirrels;
    TCourseRecorder FCourse;
};
