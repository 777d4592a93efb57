#pragma once

#include "scoretable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The best scores as a text file a person can read and mend by hand: a
// version line, then one result per line, tab between the fields, the
// player's name last:
//
//     zembliki-scores 2
//     17<TAB>intermediate<TAB>340<TAB>2026-12-16T08:45:27Z<TAB>-<TAB>Jan Kowalski
//     18<TAB>expert<TAB>120<TAB>2026-12-16T09:01:02Z<TAB>42<TAB>jan
//
// Number: the order in which the file took its results, from 1; of equal
// points the lower number stands higher. Level: beginner, intermediate or
// expert. Points: a whole number, signed. Date and time: UTC, to the second.
// Seed: the number the game was started with, or "-". Name: 1 to 64
// characters of UTF-8, no control characters, no spaces around it.
//
// Files of version 1, which had no number, are read with their results
// numbered in the order of their lines, and written anew in version 2.
namespace ScoreFile {

constexpr char VersionLine[] = "zembliki-scores 2";
// A full table is about 3 KB, and a file mended by hand may hold any number
// of results; of a file longer than this, only this much is read.
constexpr qint64 MaxBytes = qint64(4) * 1024 * 1024;
constexpr int MaxPlayerLength = 64;

// What reading found besides the results. Any of these means that writing
// the table anew would lose something of the file, which is therefore kept
// aside first.
enum TDamage {
    dmNone,
    dmNoVersion,     // the first line is not a version line of this game
    dmNewerVersion,  // written by a newer game; only the lines this one reads are kept
    dmBadLines,      // lines that are not results
    dmTooLarge,      // longer than MaxBytes; only the start was read
    dmExtraResults,  // more than ten results of a level; the best ten are kept
    dmRepeatedNumber // two results with one number; the later one is numbered anew
};

struct TContents
{
    TScoreTable Table;
    TDamage Damage = dmNone;
    int FirstBadLine = 0; // counted from 1, for dmBadLines
    // The highest number of any result the file holds, those beyond the best
    // ten included: the next result the file takes gets the one after it.
    std::uint64_t LastRecorded = 0;
};

// Every result must have its number (TScore::Recorded).
QByteArray Write(const TScoreTable &table);

// Reads a file piece by piece, as it comes from the disk, keeping only the
// best ten of each level: a file of any length takes little memory.
class TReader
{
public:
    void Feed(QByteArrayView piece);
    // `cut`: the file went on past what was fed.
    TContents Finish(bool cut);

private:
    void ReadLine(QByteArray line);

    TContents FContents;
    QByteArray FLine;
    bool FLineTooLong = false;
    int FLineNumber = 0;
    int FVersion = -1; // -1 until the first line is read
    int FResults = 0;
};

// All of a file at once.
TContents Read(QByteArrayView bytes, bool cut = false);

// A name as the file keeps it, made from whatever the player or the system
// gave: escape sequences, control characters, line breaks and marks of
// writing direction dropped, spaces trimmed, at most MaxPlayerLength
// characters; "?" for nothing left.
QString CleanPlayerName(const QString &name);

// A name as it is shown, in the window and on the terminal: without the marks
// of writing direction that a file mended by hand may hold, which would turn
// the name, or the rest of the row, around.
QString ShownPlayerName(const std::string &player);

} // namespace ScoreFile
