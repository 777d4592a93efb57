#include "scorelock.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

namespace {

// A copy writes its name into the lock file a moment after making it. An
// empty one this old, which no live process holds, was left by a copy killed
// in between.
constexpr std::chrono::seconds AbandonedWhenEmptyFor(1);

// Qt's lock for removing a stale lock file, which the same mishaps can leave.
QString RemovalLockPath(const QString &lockPath)
{
    return lockPath + QStringLiteral(".rmlock");
}

} // namespace

TScoreLock::TScoreLock(const QString &scoresPath)
    : FScoresPath(scoresPath)
    , FLock(PathFor(scoresPath))
{
}

QString TScoreLock::PathFor(const QString &scoresPath)
{
    return scoresPath + QStringLiteral(".lock");
}

TDiskProblem TScoreLock::Take(const std::function<bool()> &giveUp)
{
    FLock.setStaleLockTime(FHungAfter);
    const QString lockPath = FLock.fileName();
    for (;;) {
        if (giveUp && giveUp())
            return {TDiskProblem::dsLockBusy, 0, lockPath};
        // Qt would wait for ever on a pipe, and for nothing on a folder.
        for (const QString &path : {lockPath, RemovalLockPath(lockPath)}) {
            if (!DiskFile::Foreign(path))
                continue;
            TDiskProblem problem;
            FSetAside = DiskFile::KeepAside(path, false, problem);
            if (problem)
                return problem;
        }
        if (FLock.tryLock(0)) {
            FHeld = DiskFile::Age(lockPath);
            return {};
        }
        if (FLock.error() != QLockFile::LockFailedError)
            return {TDiskProblem::dsLock, DiskFile::WhyNothingCanBeMade(FScoresPath),
                    QFileInfo(lockPath).absolutePath()};
        if (RemoveAbandoned() || TakeOverHung())
            continue;
        // The other copy is done in milliseconds; Qt's own wait would double
        // its pauses from a tenth of a second.
        QThread::msleep(QRandomGenerator::global()->bounded(2, 10));
    }
}

bool TScoreLock::IsStillHeld() const
{
    const std::optional<DiskFile::TFileAge> now = DiskFile::Age(FLock.fileName());
    return FLock.isLocked() && FHeld && now && now->Device == FHeld->Device && now->Inode == FHeld->Inode;
}

bool TScoreLock::RemoveAbandoned()
{
    const QString lockPath = FLock.fileName();
    return DiskFile::RemoveAbandonedLock(lockPath, AbandonedWhenEmptyFor)
           || DiskFile::RemoveAbandonedLock(RemovalLockPath(lockPath), AbandonedWhenEmptyFor);
}

// Qt takes over the lock of a copy that is gone, but never one whose copy is
// alive, however long it holds it. A copy that holds it this long hangs; it
// checks before it replaces the file whether it still holds the lock
// (IsStillHeld), and finds that it does not. One copy at a time removes it,
// under Qt's own lock for that.
bool TScoreLock::TakeOverHung()
{
    const QString lockPath = FLock.fileName();
    const std::optional<DiskFile::TFileAge> held = DiskFile::Age(lockPath);
    if (!held || held->Age <= FHungAfter)
        return false;
    QLockFile removing(RemovalLockPath(lockPath));
    return removing.tryLock(0) && DiskFile::RemoveIfStill(lockPath, *held);
}
