#pragma once

#include "scorefile.h"
#include "scoretable.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>

// A table to show, and in one line what the player should know about it:
// empty when all is well.
struct TScoreReport
{
    TScoreTable Table;
    QString Problem;
};

// The player's best scores on disk: one file per user, shared by every copy
// of the game that runs, so that no result is ever lost.
//
// Nothing is read until it is needed. Every save happens under a lock file
// that all copies take (a lock left by a killed copy is taken over), reads
// the file afresh, adds the new result and replaces the file whole: a new
// file, flushed to disk and renamed over the old one, so that the file is at
// every moment either the old table or the new one. A damaged file is kept
// beside under a new name before anything takes its place. A result that
// cannot be saved is kept for the rest of the run, shown, and saved with the
// next one.
class TScoreStore
{
    Q_DECLARE_TR_FUNCTIONS(TScoreStore)

public:
    // $XDG_DATA_HOME/zembliki/scores.txt, by default
    // ~/.local/share/zembliki/scores.txt.
    static QString DefaultPath();

    // An empty path means DefaultPath(), looked up at the first use.
    explicit TScoreStore(QString path = {});

    QString Path() const;
    // The lock every copy of the game takes while it saves.
    QString LockPath() const;
    // How long a save waits for another copy of the game to finish its own.
    void SetLockWait(std::chrono::milliseconds wait) { FLockWait = wait; }

    // The table as the file holds it, with the results this run could not
    // save, and what the last save had to tell, else what is wrong with the
    // file. Never writes.
    TScoreReport Load() const;
    // Records one finished game; see above.
    TScoreReport Record(const TScore &score);

private:
    mutable QString FPath;
    std::chrono::milliseconds FLockWait{3000};
    TScoreTable FUnsaved;
    // What the last save had to tell: why it failed, or where it put a
    // damaged file. Shown until the next save.
    QString FRecordNote;
};
