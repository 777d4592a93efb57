#pragma once

#include "scoretable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// The words the best scores are shown in, the same in the window and on the
// command line.
namespace ScoreText {

// Place, points, player, date, seed.
QStringList ColumnTitles();
// The level's name in the language the game speaks, as the Level menu, the
// end-of-game box and the best scores show it.
QString LevelName(TGameLevel level);
// A name of the rules' level table (TLevelInfo::Caption, TGame::LevelName())
// in the language the game speaks.
QString LevelName(const std::string &caption);
// When the game ended, in the player's time zone: 16.12.2026 08:45, in
// English 2026-12-16 08:45.
QString Date(std::int64_t secondsSinceEpoch);
// What an empty level shows.
QString NoScores();
// One row's cells, in the order of ColumnTitles(); no seed, no text.
QStringList Cells(int place, const TScore &score);

// The three levels as `zembliki --scores` prints them: each level's name,
// then its table under the column titles, or NoScores().
QString Table(const TScoreTable &table);

} // namespace ScoreText
