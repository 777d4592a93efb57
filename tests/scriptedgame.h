#pragma once

// Helpers that place animals where a test wants them, through scripted draws.

#include "game.h"
#include "scriptedrandom.h"

namespace ScriptedGame {

constexpr double TickLength = 0.2;
constexpr int BoardWidth = 780;
constexpr int BoardHeight = 550;

// Draws of one spawn attempt: a chance number, then y, x and the picture
// number. On the 780 x 550 board y = draw % 465 + 5 and x = draw % 720 + 5, so
// draws of top - 5 and left - 5 put the animal's corner at (left, top).
struct TSpawn
{
    int left;
    int top;
    int picture; // 0: ANIMAL_1 (55 x 56), 1: ANIMAL_2 (71 x 50)
    int chance = 0;
};

inline void Script(TScriptedRandom &random, const TSpawn &spawn)
{
    random.Append({spawn.chance, spawn.top - 5, spawn.left - 5, spawn.picture});
}

// A chance draw that, with animals on the board, brings none at any level.
inline void ScriptNoSpawn(TScriptedRandom &random)
{
    random.Append({1});
}

inline TTickResult Tick(TGame &game)
{
    return game.Tick(TickLength, BoardWidth, BoardHeight);
}

} // namespace ScriptedGame
