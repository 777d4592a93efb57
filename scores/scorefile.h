#pragma once

#include "scoretable.h"

#include <QByteArray>
#include <QString>

// The best scores as a text file a person can read and mend by hand: a
// version line, then one result per line, tab between the fields, the
// player's name last:
//
//     zembliki-scores 1
//     intermediate<TAB>340<TAB>2026-12-16T08:45:27Z<TAB>-<TAB>Jan Kowalski
//     expert<TAB>120<TAB>2026-12-16T09:01:02Z<TAB>42<TAB>jan
//
// Level: beginner, intermediate or expert. Points: a whole number, signed.
// Date and time: UTC, to the second. Seed: the number the game was started
// with, or "-". Name: 1 to 64 characters of UTF-8, no control characters.
namespace ScoreFile {

constexpr char VersionLine[] = "zembliki-scores 1";
// A full table is about 3 KB; nothing beyond this is read.
constexpr int MaxBytes = 64 * 1024;
constexpr int MaxPlayerLength = 64;

// What reading found besides the results.
enum TDamage {
    dmNone,
    dmNoVersion,    // the first line is not a version line of this game
    dmNewerVersion, // written by a newer game; only the lines this one reads are kept
    dmBadLines,     // lines that are not results
    dmTooLarge,     // longer than MaxBytes; only the start was read
};

struct TContents
{
    TScoreTable Table;
    TDamage Damage = dmNone;
    int FirstBadLine = 0; // counted from 1, for dmBadLines
};

QByteArray Write(const TScoreTable &table);

// `bytes` is at most MaxBytes of the file; `cut` says that the file went on.
// Every line that reads as a result is kept, whatever else is wrong.
TContents Read(const QByteArray &bytes, bool cut = false);

// A name as the file can hold it: control characters and line breaks
// dropped, spaces trimmed, at most MaxPlayerLength characters; "?" for
// nothing left.
QString CleanPlayerName(const QString &name);

} // namespace ScoreFile
