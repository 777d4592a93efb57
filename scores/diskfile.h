#pragma once

#include <QByteArray>
#include <QString>

// The few things the best scores need of the disk beyond Qt's own files,
// each safe against what a player's folder may hold instead of a file.
namespace DiskFile {

enum TKind {
    fkMissing,    // nothing there: no results yet
    fkRead,       // a file, read (at most the limit asked for)
    fkNotAFile,   // a folder, a pipe, a device, or a link that leads nowhere
    fkUnreadable, // there, but it cannot be read; it must not be replaced
};

struct TReadFile
{
    TKind Kind = fkMissing;
    QByteArray Bytes;
    bool Cut = false; // the file is longer than the limit
    QString What;     // fkNotAFile: what stands there; fkUnreadable: why
};

// Reads at most `limit` bytes, without waiting on a pipe or a device.
TReadFile Read(const QString &path, int limit);

// Moves whatever stands at `path` out of the way under a new name beside it,
// `path.damaged-YYYYMMDD-HHMMSS` (a number added if that is taken), and
// returns the new name, or an empty string if it could not be done. A file
// stays in place too (a second name for it, or else a copy) until the new
// one replaces it; a link is followed to its file.
QString KeepAside(const QString &path, TKind kind);

// Removes what a copy of the game killed while it saved may have left: the
// new file under QSaveFile's temporary name, `path.` and six letters or
// digits. Only to be called under the lock, when no other copy can be in the
// middle of a save.
void RemoveUnfinishedSaves(const QString &path);

// Makes the folder, and the ones above it, as the XDG rules ask: private to
// the player. True when it is there.
bool MakeFolder(const QString &folder);

// Flushes the folder's list of names, so that a rename in it survives a
// power cut.
void SyncFolder(const QString &folder);

// Why nothing could be written in `folder`, in the player's words where the
// disk tells: full, read-only, or a file standing where a folder should be.
// Otherwise `systemText`.
QString WhyNotWritten(const QString &folder, const QString &systemText);

} // namespace DiskFile
