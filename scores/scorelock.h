#pragma once

#include "diskfile.h"
#include "diskproblem.h"

#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The lock every copy of the game takes while it saves the best scores: Qt's
// lock file beside the scores file, made safe against whatever a killed copy,
// a hung one or a person may leave at its place.
//
// A copy waits for another as long as that one is alive and not hung, however
// long a queue of them is: a slow disk makes no save give up. A lock is taken
// over when its copy is gone (Qt's own rule), when it was left empty by a copy
// killed the moment it made it, or when its copy has held it for longer than
// a save can take (hung, or stopped). Anything at the lock's place that is no
// file, such as a folder, a pipe or a link, is set aside as a damaged scores
// file is; nothing there can make the game wait for ever.
class TScoreLock
{
public:
    // No save takes this long; a copy that holds the lock longer hangs.
    static constexpr std::chrono::seconds HungAfter{10};

    // The lock of the scores file at `scoresPath`.
    explicit TScoreLock(const QString &scoresPath);
    TScoreLock(const TScoreLock &) = delete;
    TScoreLock &operator=(const TScoreLock &) = delete;

    static QString PathFor(const QString &scoresPath);
    void SetHungAfter(std::chrono::milliseconds hungAfter) { FHungAfter = hungAfter; }

    // Takes the lock, waiting as above. `giveUp` is asked all the while: when
    // it says so, the wait ends with dsLockBusy (the game is closing).
    TDiskProblem Take(const std::function<bool()> &giveUp);
    // Whether this copy still holds the lock: while it hung, another may have
    // taken it over.
    bool IsStillHeld() const;
    // Where a foreign object found at the lock's place was set aside.
    const QString &SetAside() const { return FSetAside; }

private:
    bool RemoveAbandoned();
    bool TakeOverHung();

    const QString FScoresPath;
    QLockFile FLock;
    std::chrono::milliseconds FHungAfter = HungAfter;
    std::optional<DiskFile::TFileAge> FHeld;
    QString FSetAside;
};
