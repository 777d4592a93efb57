#pragma once

#include "scorefile.h"
#include "scoreproblem.h"
#include "scoretable.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The table to show, and what the player should know about it.
struct TScoreReport
{
    // The file's results and those this run has not saved yet.
    TScoreTable Table;
    // What is wrong with the file as it stands (spFolder to spRepeatedNumber).
    TScoreProblem File;
    // Why the last save failed.
    TScoreProblem Failed;
    // What the last save kept aside: what it was found to be (a kind of File,
    // or spLockInTheWay), and in Path its new name.
    TScoreProblem SetAside;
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
// Nothing is read until it is needed. A save that changes the table happens
// under the lock all copies take (TScoreLock): it reads the file afresh, adds
// the new results and replaces the file whole (DiskFile::Replace), so that
// the file is at every moment either the old table or the new one. A damaged
// file is kept beside under a new name before anything takes its place.
// Results that cannot be saved are kept for the rest of the run, shown, and
// saved with the next save.
//
// One thread records and saves at a time; others may Load() meanwhile.
class TScoreStore
{
public:
    // How long a save waits for another copy that holds the lock: far longer
    // than a save takes.
    static constexpr std::chrono::seconds LockWait{10};

    // $XDG_DATA_HOME/zembliki/scores.txt, by default
    // ~/.local/share/zembliki/scores.txt.
    static QString DefaultPath();

    // An empty path means DefaultPath().
    explicit TScoreStore(QString path = {});
    TScoreStore(const TScoreStore &) = delete;
    TScoreStore &operator=(const TScoreStore &) = delete;

    const QString &Path() const { return FPath; }
    // For tests: a shorter LockWait.
    void SetLockWait(std::chrono::milliseconds wait) { FLockWait = wait; }
    // From any thread: the game is ending, and no save waits for the lock
    // past `deadline`.
    void StopWaitingAt(const QDeadlineTimer &deadline);

    // The table as the file holds it, with what this run has not saved, and
    // what is wrong with the file. Never writes.
    TScoreReport Load() const;
    // Records one finished game under the player's name as it is given
    // (cleaned as the file keeps names); see above.
    TRecordOutcome Record(const TScore &score);
    // Gives the very result another player's name, saved as a result is;
    // another result that came to carry its number keeps its own.
    TRecordOutcome Rename(const TScore &result, const QString &player);
    // Tries once more to save what waits.
    void SaveUnsaved();
    bool HasUnsaved() const;
    // Why the last save failed; nothing when it did not.
    TScoreProblem LastFailure() const;

private:
    struct TRename
    {
        TScore Result;
        std::string Player;
    };

    // What a save did on the disk: the table it planned, with the results
    // numbered as the file takes them; what it kept aside; where it failed.
    struct TSaving
    {
        TScoreTable Table;
        std::vector<TScore> Numbered;
        TScoreProblem SetAside;
        TScoreProblem Failed;
    };

    TSaving WriteToDisk(const std::vector<TScore> &results, const std::vector<TRename> &renames,
                        bool folderUnflushed) const;
    // Saves what waits; the results as saved (numbered where the file took
    // them), in the order they were recorded.
    std::vector<TScore> Save();
    TRecordOutcome Outcome(const TScore &result) const;
    bool ShouldStopWaiting(const QDeadlineTimer &saveWait) const;

    const QString FPath;
    std::chrono::milliseconds FLockWait{LockWait};
    mutable QMutex FState;
    QDeadlineTimer FStopWaiting{QDeadlineTimer::Forever};
    // In the order they were recorded.
    std::vector<TScore> FUnsaved;
    std::vector<TRename> FRenames;
    // The last save replaced the file, but its folder's flush failed: the
    // next one flushes it again, whatever else it finds to do.
    bool FFolderUnflushed = false;
    TScoreProblem FFailed;
    TScoreProblem FSetAside;
};
