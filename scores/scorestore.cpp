#include "scorestore.h"

#include "diskfile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

#include <utility>

namespace {

// A save takes milliseconds; a lock this old belongs to a copy that hangs.
constexpr std::chrono::seconds StaleLock(10);

QString DataHome()
{
    // The XDG rules: an unset or relative XDG_DATA_HOME counts as unset.
    QString set = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(set))
        return set;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// The file and what reading it found.
struct TOnDisk
{
    DiskFile::TReadFile File;
    ScoreFile::TContents Contents;
};

TOnDisk ReadFromDisk(const QString &path)
{
    TOnDisk disk;
    disk.File = DiskFile::Read(path, ScoreFile::MaxBytes);
    if (disk.File.Kind == DiskFile::fkRead)
        disk.Contents = ScoreFile::Read(disk.File.Bytes, disk.File.Cut);
    return disk;
}

// A copy writes its name into the lock file a moment after creating it.
// Killed in between, it leaves the file empty, and Qt, which cannot tell
// whose it is, would wait for it to grow stale; an empty lock this old has
// no owner coming back to it.
constexpr std::chrono::seconds AbandonedEmptyLock(1);

bool IsAbandonedEmptyLock(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program))
        return false;
    const QFileInfo file(lock.fileName());
    return file.exists()
           && file.lastModified().msecsTo(QDateTime::currentDateTime())
                  > std::chrono::milliseconds(AbandonedEmptyLock).count();
}

// Removes an abandoned empty lock, as Qt removes a stale one: one copy at a
// time (its ".rmlock"), and only while no live process holds the file.
bool RemoveAbandonedEmptyLock(QLockFile &lock)
{
    QLockFile removing(lock.fileName() + QStringLiteral(".rmlock"));
    return removing.tryLock(0) && IsAbandonedEmptyLock(lock) && lock.removeStaleLockFile();
}

// Qt's own wait doubles its pauses from a tenth of a second; the other copy
// is done in milliseconds, so this one looks again every few.
bool TakeLock(QLockFile &lock, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        if (IsAbandonedEmptyLock(lock) && RemoveAbandonedEmptyLock(lock))
            continue;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(QRandomGenerator::global()->bounded(2, 10));
    }
    return true;
}

bool IsDamaged(const TOnDisk &disk)
{
    return disk.File.Kind == DiskFile::fkNotAFile
           || (disk.File.Kind == DiskFile::fkRead && disk.Contents.Damage != ScoreFile::dmNone);
}

} // namespace

QString TScoreStore::DefaultPath()
{
    return DataHome() + QStringLiteral("/zembliki/scores.txt");
}

TScoreStore::TScoreStore(QString path)
    : FPath(std::move(path))
{
}

QString TScoreStore::Path() const
{
    if (FPath.isEmpty())
        FPath = DefaultPath();
    return FPath;
}

QString TScoreStore::LockPath() const
{
    return Path() + QStringLiteral(".lock");
}

TScoreReport TScoreStore::Load() const
{
    const TOnDisk disk = ReadFromDisk(Path());
    TScoreReport report{disk.Contents.Table, FRecordNote};
    report.Table.Merge(FUnsaved);
    if (!report.Problem.isEmpty())
        return report;

    switch (disk.File.Kind) {
    case DiskFile::fkMissing:
        break;
    case DiskFile::fkNotAFile:
        report.Problem = tr("W miejscu pliku wyników jest %1.").arg(disk.File.What);
        break;
    case DiskFile::fkUnreadable:
        report.Problem = tr("Nie można odczytać pliku wyników: %1.").arg(disk.File.What);
        break;
    case DiskFile::fkRead:
        switch (disk.Contents.Damage) {
        case ScoreFile::dmNone:
            break;
        case ScoreFile::dmNoVersion:
            report.Problem = tr("Plik wyników jest uszkodzony (brak wiersza z wersją); pokazano to, co dało się "
                                "odczytać.");
            break;
        case ScoreFile::dmNewerVersion:
            report.Problem = tr("Plik wyników zapisała nowsza wersja gry; pokazano to, co dało się odczytać.");
            break;
        case ScoreFile::dmBadLines:
            report.Problem = tr("Plik wyników jest uszkodzony (wiersz %1); pokazano to, co dało się odczytać.")
                                 .arg(disk.Contents.FirstBadLine);
            break;
        case ScoreFile::dmTooLarge:
            report.Problem = tr("Plik wyników jest za duży; pokazano to, co dało się odczytać z jego początku.");
            break;
        }
        break;
    }
    return report;
}

TScoreReport TScoreStore::Record(const TScore &score)
{
    TScore clean = score;
    clean.Player = ScoreFile::CleanPlayerName(QString::fromStdString(score.Player)).toStdString();
    FUnsaved.Add(clean);

    const QString path = Path();
    const QString folder = QFileInfo(path).absolutePath();
    // Whatever goes wrong, the results stay in FUnsaved for the next try.
    const auto failed = [&](const QString &why) {
        FRecordNote = tr("Nie udało się zapisać wyniku: %1. Gra pamięta go do zamknięcia.").arg(why);
        return Load();
    };

    if (!DiskFile::MakeFolder(folder))
        return failed(DiskFile::WhyNotWritten(folder, tr("nie można utworzyć folderu „%1”").arg(folder)));

    QLockFile lock(LockPath());
    lock.setStaleLockTime(StaleLock);
    if (!TakeLock(lock, FLockWait)) {
        if (lock.error() == QLockFile::LockFailedError)
            return failed(tr("plik wyników zajmuje inna uruchomiona kopia gry"));
        return failed(DiskFile::WhyNotWritten(folder, tr("nie można zablokować pliku wyników")));
    }

    DiskFile::RemoveUnfinishedSaves(path);
    const TOnDisk disk = ReadFromDisk(path);
    if (disk.File.Kind == DiskFile::fkUnreadable)
        return failed(tr("nie można odczytać pliku wyników (%1)").arg(disk.File.What));

    TScoreTable table = disk.Contents.Table;
    table.Merge(FUnsaved);
    const bool damaged = IsDamaged(disk);
    QString keptAside;
    if (damaged) {
        keptAside = DiskFile::KeepAside(path, disk.File.Kind);
        if (keptAside.isEmpty())
            return failed(DiskFile::WhyNotWritten(folder, tr("nie można odłożyć uszkodzonego pliku wyników")));
    }

    // Nothing to write when the new results did not make the table.
    if (damaged || table != disk.Contents.Table) {
        QSaveFile file(path);
        const QByteArray text = ScoreFile::Write(table);
        // Unbuffered: Qt 6.4 loses a failed write that its buffer only makes
        // on commit, and renames the empty file over the table. Written
        // straight through, a full disk fails the write itself, and nothing
        // is renamed.
        const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size()
                             && file.error() == QFileDevice::NoError;
        if (!written) {
            const QString why = file.errorString();
            file.cancelWriting();
            return failed(DiskFile::WhyNotWritten(folder, why));
        }
        if (!file.commit())
            return failed(DiskFile::WhyNotWritten(folder, file.errorString()));
        DiskFile::SyncFolder(folder);
    }

    FUnsaved = TScoreTable();
    FRecordNote.clear();
    if (damaged)
        FRecordNote = tr("Plik wyników był uszkodzony; zachowano go jako „%1”, a wyniki zapisano od nowa.")
                          .arg(QFileInfo(keptAside).fileName());
    return {table, FRecordNote};
}
