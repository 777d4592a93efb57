#pragma once

#include <QString>

// What went wrong with the best scores, as a value: the store reports it, and
// the window and the command line word it in the language the game speaks
// (ScoreText).
struct TScoreProblem
{
    enum TKind {
        spNone,

        // What stands in the scores file's place. The table shows what could
        // be read of it, and the next save keeps it aside before it writes.
        spFolder,         // a folder
        spBrokenLink,     // a link that leads nowhere
        spNotAFile,       // something else that is no file: a pipe, a socket, a device
        spUnreadable,     // a file that cannot be read (Error); never replaced
        spNoVersion,      // the first line is no version line of this game
        spOtherVersion,   // written by another version of the game
        spBadLine,        // Line: the first line that is no result
        spTooLarge,       // longer than ScoreFile::MaxBytes: only its start was read
        spExtraResults,   // more than ten results for a level
        spRepeatedNumber, // two results with one number
        spLockInTheWay,   // something that is no file stood at the lock's place
        spNoCourse,       // a course file whose result has no course

        // Why a save failed; what it had waits for the next one.
        spMakeFolder,  // Path: the folder, or a file standing where a folder should be (ENOTDIR)
        spLock,        // Path: the folder the lock could not be made in
        spLockBusy,    // another copy held the lock as long as the save could wait
        spRead,        // Path: the scores file, which could not be read
        spKeepAside,   // Path: what could not be kept aside
        spWrite,       // Path: the folder the new file could not be written in
        spFlush,       // Path: the new file, whose data did not reach the disk
        spReplace,     // Path: the scores file, which the new one could not replace
        spFlushFolder, // Path: the folder; the new file stands in place, but the disk may not keep it
        spTooSlow,     // Path: the folder; the disk did not answer before the game had to end
    };

    TKind Kind = spNone;
    // The system's error number, taken from the call that failed; 0 for none.
    int Error = 0;
    QString Path;
    // For spBadLine, counted from 1.
    int Line = 0;

    explicit operator bool() const { return Kind != spNone; }
    bool operator==(const TScoreProblem &other) const
    {
        return Kind == other.Kind && Error == other.Error && Path == other.Path && Line == other.Line;
    }
};
