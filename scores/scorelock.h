#pragma once

#include "scoreproblem.h"

#include <QString>

#include <functional>

// The lock every copy of the game takes while it saves the best scores: the
// kernel's flock on a file beside the scores file, which the kernel lets go
// of when its copy ends, however it ends. A copy that holds it is waited
// for, never robbed of it; the file itself stays, as flock needs.
//
// Whatever stands at the lock's place instead of a file (a folder, a pipe, a
// link) is kept aside as a damaged scores file is: nothing there makes the
// game wait.
class TScoreLock
{
public:
    // The lock of the scores file at `scoresPath`; not taken yet.
    explicit TScoreLock(const QString &scoresPath);
    // Lets go of it.
    ~TScoreLock();
    TScoreLock(const TScoreLock &) = delete;
    TScoreLock &operator=(const TScoreLock &) = delete;

    static QString PathFor(const QString &scoresPath);

    // Takes the lock. While another copy holds it, `giveUp` is asked now and
    // then: true ends the wait with spLockBusy.
    TScoreProblem Take(const std::function<bool()> &giveUp);
    // Where something found at the lock's place was kept aside; empty for nothing.
    const QString &SetAside() const { return FSetAside; }

private:
    TScoreProblem Open();

    const QString FPath;
    int FDescriptor = -1;
    QString FSetAside;
};
