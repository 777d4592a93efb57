#include "scorelock.h"

#include "diskfile.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a waiting copy looks again: a save takes milliseconds.
constexpr unsigned long LookAgainMs = 5;

} // namespace

TScoreLock::TScoreLock(const QString &scoresPath)
    : FPath(PathFor(scoresPath))
{
}

TScoreLock::~TScoreLock()
{
    if (FDescriptor >= 0)
        ::close(FDescriptor);
}

QString TScoreLock::PathFor(const QString &scoresPath)
{
    return scoresPath + QStringLiteral(".lock");
}

// Opens the lock's file, made if missing, without following a link or
// waiting on a pipe; what is no file is kept aside once, and the file made
// in its place.
TScoreProblem TScoreLock::Open()
{
    const QByteArray name = QFile::encodeName(FPath);
    for (;;) {
        FDescriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        const int error = errno;
        struct stat status = {};
        if (FDescriptor >= 0 && ::fstat(FDescriptor, &status) == 0 && S_ISREG(status.st_mode))
            return {};
        if (FDescriptor >= 0) {
            ::close(FDescriptor);
            FDescriptor = -1;
        } else if (error != ELOOP && error != EISDIR && error != ENXIO) {
            return {TScoreProblem::spLock, error, QFileInfo(FPath).absolutePath()};
        }
        if (!FSetAside.isEmpty())
            return {TScoreProblem::spLock, error, QFileInfo(FPath).absolutePath()};
        if (TScoreProblem problem = DiskFile::KeepAside(FPath, false, FSetAside))
            return problem;
    }
}

TScoreProblem TScoreLock::Take(const std::function<bool()> &giveUp)
{
    if (FDescriptor < 0)
        if (TScoreProblem problem = Open())
            return problem;
    while (::flock(FDescriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK)
            return {TScoreProblem::spLock, error, QFileInfo(FPath).absolutePath()};
        if (giveUp && giveUp())
            return {TScoreProblem::spLockBusy, 0, FPath};
        QThread::msleep(LookAgainMs);
    }
    return {};
}
