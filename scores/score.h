#pragma once

#include "game.h"

#include <cstdint>
#include <optional>
#include <string>

// One finished game as the best scores keep it.
struct TScore
{
    TGameLevel Level = glIntermediate;
    int Points = 0;
    // When the clock ran out: whole seconds since 1970-01-01 00:00 UTC.
    std::int64_t EndedAt = 0;
    // The player's name, UTF-8, one line.
    std::string Player;
    // Set when the game was started with --seed: the animals came as they
    // come for everyone with that seed, a known layout.
    std::optional<unsigned> Seed;

    bool operator==(const TScore &other) const
    {
        return Level == other.Level && Points == other.Points && EndedAt == other.EndedAt && Player == other.Player
               && Seed == other.Seed;
    }
    bool operator!=(const TScore &other) const { return !(*this == other); }
};
