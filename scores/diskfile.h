#pragma once

#include "scoreproblem.h"

#include <QByteArray>
#include <QString>

// The few things the best scores need of the disk, each safe against what a
// player's folder may hold instead of a file (a folder, a pipe, a link that
// leads nowhere), and each failure reported with the error number of the
// call that failed.
namespace DiskFile {

struct TRead
{
    QByteArray Bytes;
    // The file goes on past the limit.
    bool Cut = false;
    // spNone for a file read, or for nothing there at all; else spFolder,
    // spBrokenLink, spNotAFile, or spUnreadable with the error number.
    TScoreProblem Problem;
};

// Reads a file whole, at most `limit` bytes, without waiting on a pipe or a
// device; a link is followed to its file.
TRead Read(const QString &path, qint64 limit);

// Keeps what stands at `path` under a new name beside it,
// `path.damaged-YYYYMMDD-HHMMSS` (a number added if that is taken), and sets
// `aside` to it. A file stays in place too (a second name for it, or else a
// copy, flushed to disk) until a new one replaces it; a link is followed to
// its file. Anything else is moved. On failure, the problem (spKeepAside).
TScoreProblem KeepAside(const QString &path, bool isFile, QString &aside);

// Writes `bytes` as the whole new content of `path`, as editors save a
// document: a new file, flushed to disk and renamed over the old one, whose
// folder is flushed in turn; a link is followed to its file. Until the
// rename, the old file is untouched. After a failed flush of the folder
// (spFlushFolder) the new file stands in place.
TScoreProblem Replace(const QString &path, const QByteArray &bytes);

// Flushes the folder's list of names, so that a rename in it survives a
// power cut (spFlushFolder).
TScoreProblem FlushFolder(const QString &folder);

// Makes the folder and the ones above it that are missing, private to the
// player as the XDG rules ask (spMakeFolder).
TScoreProblem MakeFolder(const QString &folder);

// The folder a file of `path` is written in, its links followed.
QString FolderOf(const QString &path);

} // namespace DiskFile
