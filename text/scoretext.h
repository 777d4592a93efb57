#pragma once

#include "coursemark.h"
#include "scoreproblem.h"
#include "scorestore.h"
#include "scoretable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

// The words the best scores are shown in, the same in the window and on the
// command line, in the language the game speaks. The store reports what
// happened as values; these say it.
namespace ScoreText {

// Place, points, player, date, seed, course.
QStringList ColumnTitles();
// The level's name in the language the game speaks, as the Level menu, the
// end-of-game box and the best scores show it.
QString LevelName(TGameLevel level);
// When the game ended, in the player's time zone: 16.12.2026 08:45, in
// English 2026-12-16 08:45.
QString Date(std::int64_t secondsSinceEpoch);
// What an empty level shows.
QString NoScores();
// One row's cells, in the order of ColumnTitles(); no seed, no text.
QStringList Cells(int place, const TScore &score);
// The tooltip of a seeded game's seed.
QString SeedTip(unsigned seed);
// What a result's course says of it, in a word, and in a sentence.
QString CourseMark(TCourseMark mark);
QString CourseMarkTip(TCourseMark mark);
// A result, at its place, that its course contradicts, and what the course
// gives instead: a line of zembliki --check-scores.
QString Contradiction(int place, const TScore &score);
// Why a course file cannot be played, as the end of a sentence.
QString CourseFileProblem(const TScoreProblem &problem);

// The three levels as `zembliki --scores` prints them: each level's name,
// then its table under the column titles, or NoScores(). Columns line up on
// a terminal, whatever the names hold: wide letters take two columns, and
// combining marks none.
QString Table(const TScoreTable &table);
// How many columns of a terminal the text takes.
int TerminalWidth(const QString &text);

// A file or folder as every message names it, in a window or on the
// terminal: in the quotation marks of the language spoken.
QString QuotedPath(const QString &path);

// Why a save failed, as the end of a sentence.
QString FailureReason(const TScoreProblem &problem);
// A save failed: why, and that the game keeps the result until it closes.
QString SaveFailure(const TScoreProblem &problem);
// Everything the player should know about the file, in one or two
// sentences; empty when all is well.
QString Problem(const TScoreReport &report);
// The results could not be saved even as the game ends; `folder` is where
// they belong.
QString LostAtExit(const QString &folder, const TScoreProblem &problem);

// The place a new result took, for the window that opens after the game.
QString RecordPlace(int place, TGameLevel level);
// How to put one's name to it.
QString TypeYourName();

} // namespace ScoreText
