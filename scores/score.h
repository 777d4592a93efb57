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
    // Its number in the order the file took its results, counting from 1;
    // 0 for a result not in the file yet. Of equal points, the result the file
    // took first stands higher, whatever the clock said.
    std::uint64_t Recorded = 0;
    // How the game went, to play it again (TCoursePlayer); empty for none:
    // a result kept before courses were, or a game that could not keep one.
    std::string Course{};

    // The same game: equal in every field, the number too, so that a result
    // is never taken for another that came to carry its number.
    bool operator==(const TScore &other) const
    {
        return Level == other.Level && Points == other.Points && EndedAt == other.EndedAt && Player == other.Player
               && Seed == other.Seed && Course == other.Course && Recorded == other.Recorded;
    }
    bool operator!=(const TScore &other) const { return !(*this == other); }
};
