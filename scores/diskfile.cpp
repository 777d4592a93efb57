#include "diskfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace DiskFile {
namespace {

// The names the game gives its new files: the file's own name, this, and
// twelve small letters or digits. No person saves a file so.
constexpr char UnfinishedInfix[] = ".zembliki-save-";
constexpr int UnfinishedLetters = 12;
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

TStanding StandingOf(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return snFolder;
    if (S_ISLNK(status.st_mode))
        return snBrokenLink;
    return snOther;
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

QString UnfinishedName(const QString &path)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = path + QLatin1String(UnfinishedInfix);
    for (int i = 0; i < UnfinishedLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

// How long ago a file last changed. A time ahead of the clock counts as far
// from it as one behind.
std::chrono::milliseconds AgeOf(const struct stat &status)
{
    const qint64 changed = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000;
    return std::chrono::milliseconds(std::abs(QDateTime::currentMSecsSinceEpoch() - changed));
}

// Flushes the folder's list of names, so that a rename in it survives a
// power cut; the error number, else 0.
int SyncFolder(const QString &folder)
{
    const TDescriptor descriptor(::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor.IsOpen())
        return errno;
    return ::fsync(descriptor.Get()) == 0 ? 0 : errno;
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
    // All of it, its size and times too: it is all that is left of the
    // player's file once the new one replaces it.
    if (error == 0 && ::fsync(copy.Get()) != 0)
        error = errno;
    if (const int closing = copy.Close(); error == 0)
        error = closing;
    if (error != 0)
        ::unlink(Native(to).constData());
    return error;
}

} // namespace

TReadFile Read(const QString &path, qint64 limit, const std::function<void(QByteArrayView)> &consume)
{
    TReadFile file;
    const QByteArray name = Native(path);
    // Without waiting: a pipe with no writer, or a device, must not hang the game.
    const TDescriptor descriptor(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.IsOpen()) {
        const int error = errno;
        struct stat status = {};
        const bool isLink = ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode);
        if (error == ENOENT && !isLink)
            return file;
        if (isLink && (error == ENOENT || error == ELOOP)) {
            file.Kind = fkNotAFile;
            file.What = snBrokenLink;
            return file;
        }
        file.Kind = fkUnreadable;
        file.Error = error;
        return file;
    }

    struct stat status = {};
    if (::fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file.Kind = fkNotAFile;
        file.What = StandingOf(status);
        return file;
    }

    file.Kind = fkRead;
    std::array<char, PieceBytes> piece{};
    qint64 got = 0;
    // One byte past the limit tells whether the file goes on.
    while (got <= limit) {
        const ssize_t read = ::read(descriptor.Get(), piece.data(), size_t(std::min(PieceBytes, limit + 1 - got)));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            file.Kind = fkUnreadable;
            file.Error = errno;
            return file;
        }
        if (read == 0)
            break;
        consume(QByteArrayView(piece.data(), std::min<qint64>(read, limit - got)));
        got += read;
    }
    file.Cut = got > limit;
    return file;
}

std::optional<TStanding> Foreign(const QString &path)
{
    const QByteArray name = Native(path);
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    struct stat target = {};
    if (S_ISLNK(status.st_mode) && ::stat(name.constData(), &target) == 0)
        return snOther;
    return StandingOf(status);
}

QString KeepAside(const QString &path, bool isFile, TDiskProblem &problem)
{
    QString aside = FreeAsideName(path);
    int error = 0;
    if (isFile) {
        // A second name for the very same bytes: nothing to copy, and the
        // file stays where it is until the new one is renamed over it.
        const QString file = FollowLinks(path);
        if (::link(Native(file).constData(), Native(aside).constData()) == 0)
            return aside;
        error = CopyFile(file, aside);
    } else {
        // A folder, a pipe or a broken link cannot be written over: it moves.
        error = ::rename(Native(path).constData(), Native(aside).constData()) == 0 ? 0 : errno;
    }
    if (error == 0)
        return aside;
    problem = {TDiskProblem::dsKeepAside, error, path};
    return {};
}

TDiskProblem Replace(const QString &path, const QByteArray &bytes, const std::function<bool()> &mayReplace)
{
    const QString target = FollowLinks(path);
    const QString folder = QFileInfo(target).absolutePath();
    const QString unfinished = UnfinishedName(target);
    const QByteArray unfinishedName = Native(unfinished);
    TDescriptor file(::open(unfinishedName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        return {TDiskProblem::dsWrite, errno, folder};
    // The player's own permissions of the file stay as they were.
    struct stat old = {};
    if (::stat(Native(target).constData(), &old) == 0)
        static_cast<void>(::fchmod(file.Get(), old.st_mode & 07777));

    TDiskProblem problem;
    if (const int error = WriteAll(file.Get(), bytes.constData(), bytes.size()); error != 0)
        problem = {TDiskProblem::dsWrite, error, folder};
    else if (::fdatasync(file.Get()) != 0)
        problem = {TDiskProblem::dsFlush, errno, target};
    if (const int error = file.Close(); error != 0 && !problem)
        problem = {TDiskProblem::dsWrite, error, folder};
    if (!problem && !mayReplace())
        problem = {TDiskProblem::dsLockLost, 0, path};
    if (!problem && ::rename(unfinishedName.constData(), Native(target).constData()) != 0)
        problem = {TDiskProblem::dsReplace, errno, target};
    if (problem) {
        ::unlink(unfinishedName.constData());
        return problem;
    }
    if (const int error = SyncFolder(folder); error != 0)
        return {TDiskProblem::dsFlushFolder, error, folder};
    return {};
}

void RemoveUnfinishedSaves(const QString &path)
{
    const QFileInfo file(FollowLinks(path));
    const QRegularExpression unfinished(QStringLiteral("^%1%2[a-z0-9]{%3}$")
                                            .arg(QRegularExpression::escape(file.fileName()),
                                                 QRegularExpression::escape(QLatin1String(UnfinishedInfix)),
                                                 QString::number(UnfinishedLetters)));
    QDir folder = file.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (unfinished.match(name).hasMatch())
            folder.remove(name);
}

bool RemoveAbandonedLock(const QString &path, std::chrono::milliseconds emptyFor)
{
    const QByteArray name = Native(path);
    const TDescriptor lock(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    struct stat status = {};
    if (!lock.IsOpen() || ::fstat(lock.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0)
        return false;
    // Held by a live copy, or young enough to be one taking it just now.
    if (AgeOf(status) < emptyFor || ::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    // Holding the system's lock, no other copy removes it at the same time
    // (Qt's own removal takes the lock too); it is removed only if it is still
    // the file that was looked at.
    struct stat now = {};
    return ::lstat(name.constData(), &now) == 0 && now.st_dev == status.st_dev && now.st_ino == status.st_ino
           && ::unlink(name.constData()) == 0;
}

std::optional<TFileAge> Age(const QString &path)
{
    struct stat status = {};
    if (::lstat(Native(path).constData(), &status) != 0)
        return std::nullopt;
    return TFileAge{AgeOf(status), quint64(status.st_dev), quint64(status.st_ino)};
}

bool RemoveIfStill(const QString &path, const TFileAge &seen)
{
    const std::optional<TFileAge> now = Age(path);
    return now && now->Device == seen.Device && now->Inode == seen.Inode && ::unlink(Native(path).constData()) == 0;
}

TDiskProblem MakeFolder(const QString &folder)
{
    // The missing ones, the nearest to the root last.
    QStringList missing;
    for (QString each = QFileInfo(folder).absoluteFilePath(); !QFileInfo(each).isDir();
         each = QFileInfo(each).absolutePath()) {
        if (QFileInfo(each).isRoot())
            return {TDiskProblem::dsMakeFolder, ENOENT, each};
        missing.append(each);
    }
    for (auto each = missing.crbegin(); each != missing.crend(); ++each) {
        if (::mkdir(Native(*each).constData(), 0700) == 0 || QFileInfo(*each).isDir())
            continue;
        const int error = errno;
        // Something that is no folder stands in the way.
        if (error == EEXIST || error == ENOTDIR)
            return {TDiskProblem::dsMakeFolder, ENOTDIR, *each};
        return {TDiskProblem::dsMakeFolder, error, QFileInfo(*each).absolutePath()};
    }
    return {};
}

int WhyNothingCanBeMade(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    struct statvfs disk = {};
    if (::statvfs(Native(folder).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY))
        return EROFS;
    if (::access(Native(folder).constData(), W_OK | X_OK) != 0)
        return errno;
    // A small file, as a lock is, with a name the next save clears away.
    const QString probe = UnfinishedName(path);
    TDescriptor file(::open(Native(probe).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.IsOpen())
        return errno;
    const QByteArray line(64, '\n');
    int error = WriteAll(file.Get(), line.constData(), line.size());
    if (error == 0 && ::fdatasync(file.Get()) != 0)
        error = errno;
    file.Close();
    ::unlink(Native(probe).constData());
    return error;
}

} // namespace DiskFile
