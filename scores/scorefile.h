#pragma once

#include "scoreproblem.h"
#include "scoretable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// The best scores as a text file a person can read and mend by hand: a
// version line, then one result per line, tab between the fields, the
// player's name last:
//
//     zembliki-scores 3
//     17<TAB>intermediate<TAB>340<TAB>2026-12-16T08:45:27Z<TAB>-<TAB>AQDIAwwCJ...<TAB>Jan Kowalski
//     18<TAB>expert<TAB>120<TAB>2026-12-16T09:01:02Z<TAB>42<TAB>-<TAB>jan
//
// Number: the order in which the file took its results, from 1; of equal
// points the lower number stands higher. Level: beginner, intermediate or
// expert. Points: a whole number, signed. Date and time: UTC, to the second.
// Seed: the number the game was started with, or "-". Course: how the game
// went (game/course.h), in URL-safe Base64 without padding, or "-" for
// none. Name: 1 to 64 characters of UTF-8, no control characters, no spaces
// around it. Files of version 2, which had no course field, are read too.
//
// A course file, to share one result and its course, is the version line
// "zembliki-course 1" and one such result line.
namespace ScoreFile {

constexpr char VersionLine[] = "zembliki-scores 3";
constexpr char CourseVersionLine[] = "zembliki-course 1";
// More than a course file of the longest course takes.
constexpr qint64 MaxCourseFileBytes = qint64(16) * 1024;
// A full table is about 3 KB; a file mended by hand may hold any number of
// results, of which only this much is read.
constexpr qint64 MaxBytes = qint64(4) * 1024 * 1024;
constexpr int MaxPlayerLength = 64;

struct TContents
{
    // The best ten of each level that the file holds.
    TScoreTable Table;
    // What is wrong with the file, spNoVersion to spRepeatedNumber: writing
    // the table anew would lose something of it, which is therefore kept
    // aside first.
    TScoreProblem Damage;
    // The highest number of any result the file holds, those beyond the best
    // ten included: the next result the file takes gets the one after it.
    std::uint64_t LastRecorded = 0;
};

// The file's names of the levels: beginner, intermediate, expert, fixed
// English words whatever language the game speaks; the command line takes
// them too.
const char *LevelKey(TGameLevel level);
std::optional<TGameLevel> LevelOfKey(QByteArrayView key);

// Every result must have its number (TScore::Recorded).
QByteArray Write(const TScoreTable &table);
// `cut`: the file goes on past `bytes`, which is its start.
TContents Read(QByteArrayView bytes, bool cut = false);

// A course file of one result; the result of a score with a course.
QByteArray WriteCourseFile(const TScore &score);
// The result a course file holds, with its course; what is wrong with it
// otherwise: spNoVersion (no course file), spOtherVersion (a newer one),
// spBadLine or spTooLarge (damaged), spNoCourse (its result has none).
struct TCourseFile
{
    TScore Score;
    TScoreProblem Problem;
};
TCourseFile ReadCourseFile(QByteArrayView bytes, bool cut = false);

// A name as the file keeps it, made from whatever the player or the system
// gave: escape sequences, control characters and marks of writing direction
// dropped, tabs and line breaks made the spaces the name field shows them as,
// spaces trimmed, at most MaxPlayerLength characters; "?" for nothing left.
QString CleanPlayerName(const QString &name);

// A name as it is shown, in the window and on the terminal: without the marks
// of writing direction that a file mended by hand may hold, which would turn
// the name, or the rest of the row, around.
QString ShownPlayerName(const std::string &player);

} // namespace ScoreFile
