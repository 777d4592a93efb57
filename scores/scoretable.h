#pragma once

#include "score.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The best results of each level: the most points first, and of equal points
// the one the file took first (TScore::Recorded), results not in the file yet
// after them in the order they came; so a result recorded later never pushes
// out an equal one recorded before it. Only the best ten of a level are kept.
class TScoreTable
{
public:
    static constexpr int PlacesPerLevel = 10;

    // Puts the result in its place among its level's; false when it does not
    // make the ten (and the table is unchanged).
    bool Add(const TScore &score);
    // Adds every result of `other`, in its order.
    void Merge(const TScoreTable &other);

    // Best first; at most ten.
    const std::vector<TScore> &Level(TGameLevel level) const { return FLevels.at(level); }
    // The place (from 1) of the very game, equal in every field, if it is here.
    std::optional<int> PlaceOf(const TScore &score) const;
    bool Contains(const TScore &score) const { return PlaceOf(score).has_value(); }
    // Gives the very game another player's name; false, and nothing changed,
    // when it is not here.
    bool Rename(const TScore &score, const std::string &player);
    bool IsEmpty() const;
    // How many results of all levels.
    int Size() const;

    bool operator==(const TScoreTable &other) const { return FLevels == other.FLevels; }
    bool operator!=(const TScoreTable &other) const { return !(*this == other); }

private:
    std::array<std::vector<TScore>, AllLevels.size()> FLevels;
};
