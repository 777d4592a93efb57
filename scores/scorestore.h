#pragma once

#include "diskfile.h"
#include "diskproblem.h"
#include "scorefile.h"
#include "scoretable.h"

#include <QMutex>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What reading the scores file found, besides its results.
struct TReadProblem
{
    DiskFile::TKind Kind = DiskFile::fkMissing;
    DiskFile::TStanding What = DiskFile::snOther;  // for fkNotAFile
    int Error = 0;                                 // for fkUnreadable
    ScoreFile::TDamage Damage = ScoreFile::dmNone; // for fkRead
    int FirstBadLine = 0;                          // for dmBadLines

    // Writing the table anew would lose something of what stands there: it
    // is kept aside first.
    bool IsDamaged() const
    {
        return Kind == DiskFile::fkNotAFile || (Kind == DiskFile::fkRead && Damage != ScoreFile::dmNone);
    }
};

// What the last save had to tell the player.
struct TSaveNote
{
    // Why it failed, and the results it had wait for the next one.
    TDiskProblem Failed;
    // Where a damaged scores file, or what stood in its place, was kept, and
    // what was wrong with it.
    QString KeptAside;
    TReadProblem Damage;
    // Where something found at the lock's place was set aside.
    QString LockSetAside;
};

// The table to show, and what the player should know about it.
struct TScoreReport
{
    // The file's results and those this run has not saved yet.
    TScoreTable Table;
    TReadProblem Read;
    TSaveNote LastSave;
    // Results, or a new name, wait to be saved.
    bool Unsaved = false;
};

struct TRecordOutcome
{
    TScoreReport Report;
    // The result as the table keeps it, numbered once it is in the file;
    // nothing when it did not make its level's ten.
    std::optional<TScore> Result;
    // Its place among its level's, from 1.
    int Place = 0;
};

// The player's best scores on disk: one file per user, shared by every copy
// of the game that runs, so that no result is ever lost.
//
// Nothing is read until it is needed. Every save happens under a lock that
// all copies take (TScoreLock), reads the file afresh, adds the new results
// and replaces the file whole: a new file, flushed to disk and renamed over
// the old one, so that the file is at every moment either the old table or
// the new one. A damaged file is kept beside under a new name before
// anything takes its place. Results that cannot be saved are kept for the
// rest of the run, shown, and saved with the next save.
//
// One thread saves at a time; others may read (Load) meanwhile.
class TScoreStore
{
public:
    // Asked while a save waits for another copy; true ends the wait, and the
    // save fails with dsLockBusy.
    using TGiveUp = std::function<bool()>;

    // $XDG_DATA_HOME/zembliki/scores.txt, by default
    // ~/.local/share/zembliki/scores.txt.
    static QString DefaultPath();

    // An empty path means DefaultPath(), looked up at the first use.
    explicit TScoreStore(QString path = {});
    TScoreStore(const TScoreStore &) = delete;
    TScoreStore &operator=(const TScoreStore &) = delete;

    QString Path() const;
    // The lock every copy of the game takes while it saves.
    QString LockPath() const;
    // For tests: how long a copy may hold the lock before it counts as hung.
    void SetHungAfter(std::chrono::milliseconds hungAfter) { FHungAfter = hungAfter; }

    // The table as the file holds it, with what this run has not saved, and
    // what is wrong with the file. Never writes.
    TScoreReport Load() const;
    // Records one finished game under the player's name as it is given
    // (cleaned as the file keeps names); see above.
    TRecordOutcome Record(const TScore &score, const TGiveUp &giveUp = {});
    // Gives a recorded result another player's name, saved as a result is.
    TRecordOutcome Rename(const TScore &result, const QString &player, const TGiveUp &giveUp = {});
    // Tries once more to save what waits.
    TScoreReport SaveUnsaved(const TGiveUp &giveUp = {});
    bool HasUnsaved() const;

private:
    struct TRename
    {
        TScore Result;
        std::string Player;
    };

    QString PathLocked() const;
    TDiskProblem WriteToDisk(const QString &path, std::vector<TScore> &results, const std::vector<TRename> &renames,
                             TSaveNote &note, const TGiveUp &giveUp) const;
    // Saves what waits; the results as saved (numbered where the file took
    // them), in the order they were recorded.
    std::vector<TScore> Save(const TGiveUp &giveUp);
    TRecordOutcome Outcome(const TScore &result) const;

    mutable QMutex FState;
    QMutex FSaving;
    mutable QString FPath;
    std::chrono::milliseconds FHungAfter;
    // In the order they were recorded.
    std::vector<TScore> FUnsaved;
    std::vector<TRename> FRenames;
    TSaveNote FLastSave;
};
