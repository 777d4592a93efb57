#pragma once

#include "diskproblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The few things the best scores need of the disk, written on the system's
// own calls so that every error is seen, each safe against what a player's
// folder may hold instead of a file: a folder, a pipe, a device, a link that
// leads nowhere.
namespace DiskFile {

enum TKind {
    fkMissing,    // nothing there: no results yet
    fkRead,       // a file, read (at most the limit asked for)
    fkNotAFile,   // something else stands there, which cannot be read or replaced
    fkUnreadable, // a file, but it cannot be read; it must not be replaced
};

// What stands where a file should be.
enum TStanding { snFolder, snBrokenLink, snOther };

struct TReadFile
{
    TKind Kind = fkMissing;
    bool Cut = false;         // the file is longer than the limit
    TStanding What = snOther; // for fkNotAFile
    int Error = 0;            // for fkUnreadable
};

// Reads at most `limit` bytes, handing them to `consume` a piece at a time,
// without waiting on a pipe or a device.
TReadFile Read(const QString &path, qint64 limit, const std::function<void(QByteArrayView)> &consume);

// What stands at `path` now, if it is not a regular file: lstat's view,
// links not followed. Nothing for a regular file or for nothing at all.
std::optional<TStanding> Foreign(const QString &path);

// Keeps whatever stands at `path` under a new name beside it,
// `path.damaged-YYYYMMDD-HHMMSS` (a number added if that is taken), and
// returns the new name. A file stays in place too (a second name for it, or
// else a copy, flushed to disk) until the new one replaces it; a link is
// followed to its file. Anything else is moved. On failure, the problem.
QString KeepAside(const QString &path, bool isFile, TDiskProblem &problem);

// Writes `bytes` as the whole new content of `path`, as editors save a
// document: a new file beside it under a name of the game's own, written,
// flushed to disk, and renamed over the old one, whose folder is flushed in
// turn; a link is followed to its file. Every step is checked, and until the
// rename the old file is untouched. `mayReplace` is asked just before the
// rename. On success an empty problem; after a failed flush of the folder the
// new file may already stand in place.
TDiskProblem Replace(const QString &path, const QByteArray &bytes, const std::function<bool()> &mayReplace);

// Removes new files that a copy of the game killed while saving `path` left
// behind: only names that Replace makes, which no person would choose. Only
// to be called under the lock, just before a save.
void RemoveUnfinishedSaves(const QString &path);

// Removes a lock file at `path` that nobody holds (no process keeps the
// system's lock on it) and that has stayed empty for `emptyFor`: a copy killed
// between making it and writing its name into it leaves one, which Qt cannot
// tell from a lock that is just being taken. True when one was removed.
bool RemoveAbandonedLock(const QString &path, std::chrono::milliseconds emptyFor);

// How long ago the file at `path` last changed, and its identity; nothing
// when there is none.
struct TFileAge
{
    std::chrono::milliseconds Age{0};
    quint64 Device = 0;
    quint64 Inode = 0;
};
std::optional<TFileAge> Age(const QString &path);

// Removes the file at `path` if it is still the one `seen` describes.
bool RemoveIfStill(const QString &path, const TFileAge &seen);

// Makes the folder, and the ones above it, as the XDG rules ask: private to
// the player. On failure, the problem (step dsMakeFolder).
TDiskProblem MakeFolder(const QString &folder);

// Why nothing can be made beside the file at `path`, where a call gave no
// error number of its own (Qt's lock file reports none): the error number a
// small file made there meets, or one the disk's state tells; 0 when none.
int WhyNothingCanBeMade(const QString &path);

} // namespace DiskFile
