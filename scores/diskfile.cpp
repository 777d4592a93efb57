#include "diskfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace DiskFile {
namespace {

// Read and written a piece at a time.
constexpr qint64 PieceBytes = qint64(64) * 1024;

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// Closes a descriptor when it goes out of scope.
class TDescriptor
{
public:
    explicit TDescriptor(int descriptor)
        : FDescriptor(descriptor)
    {
    }
    ~TDescriptor()
    {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;

    int Get() const { return FDescriptor; }
    bool IsOpen() const { return FDescriptor >= 0; }
    // Closes it now; the error number where closing failed, else 0.
    int Close()
    {
        const int descriptor = std::exchange(FDescriptor, -1);
        return ::close(descriptor) == 0 ? 0 : errno;
    }

private:
    int FDescriptor;
};

// A whole buffer, however many calls it takes; the error number, else 0.
int WriteAll(int descriptor, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(std::min(size, PieceBytes)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        data += written;
        size -= written;
    }
    return 0;
}

// The file a path names once its links are followed; the path itself where
// they lead nowhere.
QString FollowLinks(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

QString FreeAsideName(const QString &path)
{
    const QString stem =
        path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int number = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++number)
        name = stem + QLatin1Char('-') + QString::number(number);
    return name;
}

// A copy of the file at `from` as `to`, which must not exist, flushed to
// disk; the error number, else 0. Nothing is left at `to` on failure.
int CopyFile(const QString &from, const QString &to)
{
    const TDescriptor source(::open(Native(from).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!source.IsOpen())
        return errno;
    TDescriptor copy(::open(Native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!copy.IsOpen())
        return errno;
    std::array<char, PieceBytes> piece{};
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(source.Get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        if ((error = WriteAll(copy.Get(), piece.data(), got)) != 0)
            break;
    }
    // All of it: it is all that is left of the player's file once the new
    // one replaces it.
    if (error == 0 && ::fsync(copy.Get()) != 0)
        error = errno;
    if (const int closing = copy.Close(); error == 0)
        error = closing;
    if (error != 0)
        ::unlink(Native(to).constData());
    return error;
}

} // namespace

TRead Read(const QString &path, qint64 limit)
{
    TRead file;
    const QByteArray name = Native(path);
    // Without waiting: a pipe with no writer, or a device, must not hang the game.
    const TDescriptor descriptor(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.IsOpen()) {
        const int error = errno;
        struct stat status = {};
        const bool isLink = ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode);
        if (isLink && (error == ENOENT || error == ELOOP))
            file.Problem = {TScoreProblem::spBrokenLink, 0, path};
        else if (error == ENXIO)
            // A socket, or a device without its hardware: no file opens there.
            file.Problem = {TScoreProblem::spNotAFile, 0, path};
        else if (error != ENOENT)
            file.Problem = {TScoreProblem::spUnreadable, error, path};
        return file;
    }

    struct stat status = {};
    if (::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file.Problem = {S_ISDIR(status.st_mode) ? TScoreProblem::spFolder : TScoreProblem::spNotAFile, 0, path};
        return file;
    }
    // One byte past the limit tells whether the file goes on.
    file.Bytes.resize(limit + 1);
    qint64 got = 0;
    while (got <= limit) {
        const ssize_t read = ::read(descriptor.Get(), file.Bytes.data() + got, size_t(limit + 1 - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            // Never an empty table: a save must not write over what it could not read.
            file.Problem = {TScoreProblem::spUnreadable, errno, path};
            file.Bytes.clear();
            return file;
        }
        if (read == 0)
            break;
        got += read;
    }
    file.Cut = got > limit;
    file.Bytes.resize(std::min(got, limit));
    return file;
}

TScoreProblem KeepAside(const QString &path, bool isFile, QString &aside)
{
    aside = FreeAsideName(path);
    int error = 0;
    if (isFile) {
        // A second name for the very same bytes: nothing to copy, and the
        // file stays where it is until the new one is renamed over it.
        const QString file = FollowLinks(path);
        if (::link(Native(file).constData(), Native(aside).constData()) == 0)
            return {};
        error = CopyFile(file, aside);
    } else {
        // A folder, a pipe or a broken link cannot be written over: it moves.
        error = ::rename(Native(path).constData(), Native(aside).constData()) == 0 ? 0 : errno;
    }
    if (error == 0)
        return {};
    aside.clear();
    return {TScoreProblem::spKeepAside, error, path};
}

TScoreProblem Replace(const QString &path, const QByteArray &bytes)
{
    const QString target = FollowLinks(path);
    const QString folder = FolderOf(path);
    // Qt's QSaveFile makes the new file without a name until it is complete
    // (a copy killed while it writes leaves nothing), keeps the old file's
    // permissions, and renames. It names no error number of its own, and
    // ignores the error of its own flush: the data goes through its
    // descriptor, flushed and checked here, and the number of a call that
    // failed is read the moment it returns, before anything else is called.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {TScoreProblem::spWrite, errno, folder};
    if (const int error = WriteAll(file.handle(), bytes.constData(), bytes.size()); error != 0)
        return {TScoreProblem::spWrite, error, folder};
    if (::fdatasync(file.handle()) != 0)
        return {TScoreProblem::spFlush, errno, target};
    if (!file.commit())
        return {TScoreProblem::spReplace, errno, target};
    return FlushFolder(folder);
}

TScoreProblem FlushFolder(const QString &folder)
{
    const TDescriptor descriptor(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen() || ::fsync(descriptor.Get()) != 0)
        return {TScoreProblem::spFlushFolder, errno, folder};
    return {};
}

TScoreProblem MakeFolder(const QString &folder)
{
    // The missing ones, the nearest to the root last.
    QStringList missing;
    for (QString each = QFileInfo(folder).absoluteFilePath();; each = QFileInfo(each).absolutePath()) {
        struct stat status = {};
        if (::stat(Native(each).constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                break;
            // Something that is no folder stands in the way.
            return {TScoreProblem::spMakeFolder, ENOTDIR, each};
        }
        const int error = errno;
        if ((error != ENOENT && error != ENOTDIR) || QFileInfo(each).isRoot())
            return {TScoreProblem::spMakeFolder, error, each};
        missing.append(each);
    }
    for (auto each = missing.crbegin(); each != missing.crend(); ++each) {
        if (::mkdir(Native(*each).constData(), 0700) == 0)
            continue;
        const int error = errno;
        if (error != EEXIST)
            return {TScoreProblem::spMakeFolder, error, QFileInfo(*each).absolutePath()};
        // Made by another copy at the same moment, or else in the way.
        if (!QFileInfo(*each).isDir())
            return {TScoreProblem::spMakeFolder, ENOTDIR, *each};
    }
    return {};
}

QString FolderOf(const QString &path)
{
    return QFileInfo(FollowLinks(path)).absolutePath();
}

} // namespace DiskFile
