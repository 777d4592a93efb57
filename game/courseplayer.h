#pragma once

#include "course.h"
#include "game.h"

#include <optional>
#include <string>

// A course played again through a game, step by step, exactly as it went:
// the same animals at the same places and times, the same points. The steps
// come in the course's order; the window plays them at its own speed.
class TCoursePlayer
{
public:
    struct TStep
    {
        bool IsTick = true;
        // A press's point on the board, button and time after the tick.
        int X = 0;
        int Y = 0;
        Course::TButton Button = Course::cbLeft;
        int MsSinceTick = 0;
    };

    // The bytes of a course, as TGame::Course() gave them.
    explicit TCoursePlayer(std::string course);

    // A course of this version, on a board of a size a game can be played on.
    bool IsReadable() const { return FReadable; }
    int TickMilliseconds() const { return FTickMs; }
    int BoardWidth() const { return FWidth; }
    int BoardHeight() const { return FHeight; }

    // The next step; nothing once the game has ended, or where the course
    // holds what no game makes (Broken()).
    std::optional<TStep> Next(const TGame &game);
    // Plays a step on the game: the press, or the tick with the numbers its
    // game drew. What the tick reported.
    TTickResult Play(TGame &game, const TStep &step);
    // The course ended before its game did, held a number beyond the bound it
    // was drawn under, or goes on past the game's end.
    bool Broken() const { return FBroken; }

private:
    TCourseReader FReader;
    bool FReadable = false;
    bool FBroken = false;
    int FTickMs = 0;
    int FWidth = 0;
    int FHeight = 0;
};

// The points a course makes played whole at `level`; nothing when it is no
// whole game that this version plays.
std::optional<int> PlayedPoints(const std::string &course, TGameLevel level);
