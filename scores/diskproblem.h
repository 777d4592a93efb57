#pragma once

#include <QString>

// What went wrong on the disk while the best scores were read or saved: what
// the game was doing, the system's error number, and the file or folder it
// concerned. A value, not a sentence: the window and the command line word it
// in the language the game speaks (ScoreText).
struct TDiskProblem
{
    enum TStep {
        dsNone,
        dsMakeFolder,  // Path: the folder, or the file standing where a folder should be (ENOTDIR)
        dsLock,        // Path: the folder the lock could not be made in
        dsLockBusy,    // another copy held the lock until the game had to end; no error number
        dsLockLost,    // another copy took the lock over while this one hung; no error number
        dsRead,        // Path: the scores file
        dsKeepAside,   // Path: the damaged file, or the foreign object, that could not be kept aside
        dsWrite,       // Path: the folder the new file could not be written in
        dsFlush,       // Path: the new file, whose data did not reach the disk
        dsReplace,     // Path: the scores file, which the new one could not replace
        dsFlushFolder, // Path: the folder; the new file replaced the old, but the disk may not keep it
        dsTooSlow      // the disk did not answer before the game had to end; no error number
    };

    TStep Step = dsNone;
    int Error = 0;
    QString Path;

    explicit operator bool() const { return Step != dsNone; }
    bool operator==(const TDiskProblem &other) const
    {
        return Step == other.Step && Error == other.Error && Path == other.Path;
    }
};
