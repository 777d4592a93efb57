#include "diskfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskFile {
namespace {

// Less than this free and a table cannot be written.
constexpr qint64 TooLittleSpace = qint64(16) * 1024;

QString SystemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString WhatStandsThere(const struct stat &status)
{
    if (S_ISDIR(status.st_mode))
        return QCoreApplication::translate("DiskFile", "folder");
    if (S_ISLNK(status.st_mode))
        return QCoreApplication::translate("DiskFile", "dowiązanie prowadzące donikąd");
    return QCoreApplication::translate("DiskFile", "coś, co nie jest zwykłym plikiem");
}

// The file a path names once its links are followed; the path itself where
// none lead further.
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

} // namespace

TReadFile Read(const QString &path, int limit)
{
    TReadFile file;
    const QByteArray name = QFile::encodeName(path);
    // Without waiting: a pipe with no writer, or a device, must not hang the game.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat status = {};
        const bool isLink = ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode);
        if (error == ENOENT && !isLink)
            return file;
        if (isLink && (error == ENOENT || error == ELOOP)) {
            file.Kind = fkNotAFile;
            file.What = WhatStandsThere(status);
            return file;
        }
        file.Kind = fkUnreadable;
        file.What = SystemError(error);
        return file;
    }

    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        file.Kind = fkNotAFile;
        file.What = WhatStandsThere(status);
        ::close(fd);
        return file;
    }

    file.Kind = fkRead;
    file.Bytes.resize(limit + 1);
    qsizetype got = 0;
    while (got < file.Bytes.size()) {
        const ssize_t read = ::read(fd, file.Bytes.data() + got, size_t(file.Bytes.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0) {
            file.Kind = fkUnreadable;
            file.What = SystemError(errno);
            break;
        }
        if (read == 0)
            break;
        got += read;
    }
    ::close(fd);
    file.Cut = got > limit;
    file.Bytes.resize(std::min<qsizetype>(got, limit));
    return file;
}

QString KeepAside(const QString &path, TKind kind)
{
    QString aside = FreeAsideName(path);
    if (kind == fkRead) {
        // A second name for the very same bytes: nothing to copy, and the
        // file stays where it is until the new one is renamed over it.
        const QString file = FollowLinks(path);
        if (::link(QFile::encodeName(file).constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        return QFile::copy(file, aside) ? aside : QString();
    }
    // A folder, a pipe or a broken link cannot be written over: it moves.
    return ::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0 ? aside : QString();
}

void RemoveUnfinishedSaves(const QString &path)
{
    const QFileInfo file(path);
    const QRegularExpression unfinished(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(file.fileName())));
    QDir folder = file.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (unfinished.match(name).hasMatch())
            folder.remove(name);
}

bool MakeFolder(const QString &folder)
{
    // The missing ones, the nearest to the root last.
    QStringList missing;
    for (QString each = QFileInfo(folder).absoluteFilePath(); !QFileInfo(each).isDir();
         each = QFileInfo(each).absolutePath()) {
        if (QFileInfo(each).isRoot())
            return false;
        missing.append(each);
    }
    for (auto each = missing.crbegin(); each != missing.crend(); ++each) {
        const bool made = QDir().mkdir(*each, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!made && !QFileInfo(*each).isDir())
            return false;
    }
    return true;
}

void SyncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QString WhyNotWritten(const QString &folder, const QString &systemText)
{
    // The nearest folder above that exists, or a file where one should be.
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    if (!QFileInfo(existing).isDir())
        return QCoreApplication::translate("DiskFile", "„%1” jest plikiem, a nie folderem").arg(existing);

    const QStorageInfo storage(existing);
    if (storage.isValid() && storage.isReadOnly())
        return QCoreApplication::translate("DiskFile", "dysk jest tylko do odczytu");
    if (storage.isValid() && storage.bytesAvailable() < TooLittleSpace)
        return QCoreApplication::translate("DiskFile", "brak miejsca na dysku");
    return systemText;
}

} // namespace DiskFile
