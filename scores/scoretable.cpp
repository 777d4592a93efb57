#include "scoretable.h"

#include <algorithm>

namespace {

// Whether `better` stands above `worse` in a level's list. Of equal points,
// the clock says nothing: it may have been set back between two games.
bool RanksAbove(const TScore &better, const TScore &worse)
{
    if (better.Points != worse.Points)
        return better.Points > worse.Points;
    if (better.Recorded == 0 || worse.Recorded == 0)
        return better.Recorded != 0 && worse.Recorded == 0;
    return better.Recorded < worse.Recorded;
}

} // namespace

bool TScoreTable::Add(const TScore &score)
{
    std::vector<TScore> &level = FLevels.at(score.Level);
    // After every result that ranks above it or level with it: among equals
    // not yet numbered, the one added first keeps the higher place.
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

std::optional<int> TScoreTable::PlaceOf(const TScore &score) const
{
    const std::vector<TScore> &level = FLevels.at(score.Level);
    const auto found = std::find(level.begin(), level.end(), score);
    if (found == level.end())
        return std::nullopt;
    return int(found - level.begin()) + 1;
}

bool TScoreTable::Rename(const TScore &score, const std::string &player)
{
    const std::optional<int> place = PlaceOf(score);
    if (!place)
        return false;
    FLevels.at(score.Level)[std::size_t(*place - 1)].Player = player;
    return true;
}

bool TScoreTable::IsEmpty() const
{
    return std::all_of(FLevels.begin(), FLevels.end(), [](const auto &level) { return level.empty(); });
}

int TScoreTable::Size() const
{
    int size = 0;
    for (const auto &level : FLevels)
        size += int(level.size());
    return size;
}
