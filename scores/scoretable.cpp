#include "scoretable.h"

#include <algorithm>

namespace {

// Whether `better` stands above `worse` in a level's list.
bool RanksAbove(const TScore &better, const TScore &worse)
{
    if (better.Points != worse.Points)
        return better.Points > worse.Points;
    return better.EndedAt < worse.EndedAt;
}

} // namespace

bool TScoreTable::Add(const TScore &score)
{
    std::vector<TScore> &level = FLevels.at(score.Level);
    // After every result that ranks above it or level with it: among equals,
    // the one recorded first keeps the higher place.
    const auto place = std::upper_bound(level.begin(), level.end(), score, [](const TScore &added, const TScore &kept) {
        return RanksAbove(added, kept);
    });
    if (place - level.begin() >= PlacesPerLevel)
        return false;
    level.insert(place, score);
    if (int(level.size()) > PlacesPerLevel)
        level.pop_back();
    return true;
}

void TScoreTable::Merge(const TScoreTable &other)
{
    for (const auto &level : other.FLevels)
        for (const TScore &score : level)
            Add(score);
}

bool TScoreTable::Contains(const TScore &score) const
{
    const std::vector<TScore> &level = FLevels.at(score.Level);
    return std::find(level.begin(), level.end(), score) != level.end();
}

bool TScoreTable::IsEmpty() const
{
    return std::all_of(FLevels.begin(), FLevels.end(), [](const auto &level) { return level.empty(); });
}
