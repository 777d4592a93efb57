#include "scorestore.h"

#include "diskfile.h"
#include "scorelock.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <utility>

namespace {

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
    ScoreFile::TContents Contents;
    TScoreProblem Problem;

    // Writing the table anew would lose something of what stands there: it
    // is kept aside first.
    bool IsDamaged() const { return Problem || Contents.Damage; }
    // What is wrong with it, as the player hears it.
    TScoreProblem Told() const { return Problem ? Problem : Contents.Damage; }
};

TOnDisk ReadFromDisk(const QString &path)
{
    const DiskFile::TRead file = DiskFile::Read(path, ScoreFile::MaxBytes);
    TOnDisk disk;
    disk.Problem = file.Problem;
    if (!file.Problem)
        disk.Contents = ScoreFile::Read(file.Bytes, file.Cut);
    return disk;
}

// Puts the results the file's table does not hold yet into it, numbered
// after the file's last, and makes the renames; whether that changes
// anything the file holds.
template <typename TSaving, typename TRenames>
bool Plan(const TOnDisk &disk, const std::vector<TScore> &results, const TRenames &renames, TSaving &saving)
{
    saving.Table = disk.Contents.Table;
    saving.Numbered = results;
    std::uint64_t last = disk.Contents.LastRecorded;
    for (TScore &result : saving.Numbered) {
        // Already there from a save whose folder's flush failed.
        if (result.Recorded != 0 && saving.Table.Contains(result))
            continue;
        result.Recorded = ++last;
        saving.Table.Add(result);
    }
    for (const auto &rename : renames)
        saving.Table.Rename(rename.Result, rename.Player);
    return disk.IsDamaged() || saving.Table != disk.Contents.Table;
}

} // namespace

QString TScoreStore::DefaultPath()
{
    return DataHome() + QStringLiteral("/zembliki/scores.txt");
}

TScoreStore::TScoreStore(QString path)
    : FPath(path.isEmpty() ? DefaultPath() : std::move(path))
{
}

void TScoreStore::StopWaitingAt(const QDeadlineTimer &deadline)
{
    const QMutexLocker state(&FState);
    FStopWaiting = std::min(FStopWaiting, deadline);
}

bool TScoreStore::ShouldStopWaiting(const QDeadlineTimer &saveWait) const
{
    const QMutexLocker state(&FState);
    return saveWait.hasExpired() || FStopWaiting.hasExpired();
}

TScoreReport TScoreStore::Load() const
{
    const TOnDisk disk = ReadFromDisk(FPath);
    TScoreReport report;
    report.Table = disk.Contents.Table;
    report.File = disk.Told();
    const QMutexLocker state(&FState);
    for (const TScore &result : FUnsaved)
        if (!report.Table.Contains(result))
            report.Table.Add(result);
    for (const TRename &rename : FRenames)
        report.Table.Rename(rename.Result, rename.Player);
    report.Failed = FFailed;
    report.SetAside = FSetAside;
    report.Unsaved = !FUnsaved.empty() || !FRenames.empty();
    return report;
}

bool TScoreStore::HasUnsaved() const
{
    const QMutexLocker state(&FState);
    return !FUnsaved.empty() || !FRenames.empty();
}

TScoreProblem TScoreStore::LastFailure() const
{
    const QMutexLocker state(&FState);
    return FFailed;
}

TRecordOutcome TScoreStore::Record(const TScore &score)
{
    TScore clean = score;
    clean.Player = ScoreFile::CleanPlayerName(QString::fromStdString(score.Player)).toStdString();
    clean.Recorded = 0;
    std::size_t index = 0;
    {
        const QMutexLocker state(&FState);
        index = FUnsaved.size();
        FUnsaved.push_back(clean);
    }
    const std::vector<TScore> saved = Save();
    return Outcome(index < saved.size() ? saved[index] : clean);
}

TRecordOutcome TScoreStore::Rename(const TScore &result, const QString &player)
{
    TScore renamed = result;
    renamed.Player = ScoreFile::CleanPlayerName(player).toStdString();
    {
        const QMutexLocker state(&FState);
        const auto waiting = std::find(FUnsaved.begin(), FUnsaved.end(), result);
        if (waiting != FUnsaved.end())
            waiting->Player = renamed.Player;
        else
            FRenames.push_back({result, renamed.Player});
    }
    Save();
    return Outcome(renamed);
}

void TScoreStore::SaveUnsaved()
{
    if (HasUnsaved())
        Save();
}

TRecordOutcome TScoreStore::Outcome(const TScore &result) const
{
    TRecordOutcome outcome;
    outcome.Report = Load();
    if (const std::optional<int> place = outcome.Report.Table.PlaceOf(result)) {
        outcome.Result = result;
        outcome.Place = *place;
    }
    return outcome;
}

TScoreStore::TSaving TScoreStore::WriteToDisk(const std::vector<TScore> &results, const std::vector<TRename> &renames,
                                              bool folderUnflushed) const
{
    TSaving saving;
    // Reads the file and plans the save; false when that ends it.
    TOnDisk disk;
    const auto planned = [&] {
        disk = ReadFromDisk(FPath);
        if (disk.Problem.Kind == TScoreProblem::spUnreadable) {
            saving.Failed = {TScoreProblem::spRead, disk.Problem.Error, FPath};
            return false;
        }
        if (Plan(disk, results, renames, saving))
            return true;
        if (folderUnflushed)
            saving.Failed = DiskFile::FlushFolder(DiskFile::FolderOf(FPath));
        return false;
    };
    if ((saving.Failed = DiskFile::MakeFolder(QFileInfo(FPath).absolutePath())))
        return saving;
    // A table that nothing changes needs neither the lock nor a disk that
    // can be written: results that did not make it wait for neither.
    if (!planned())
        return saving;
    TScoreLock lock(FPath);
    const QDeadlineTimer lockWait(FLockWait);
    saving.Failed = lock.Take([&] { return ShouldStopWaiting(lockWait); });
    if (!lock.SetAside().isEmpty())
        saving.SetAside = {TScoreProblem::spLockInTheWay, 0, lock.SetAside()};
    // Afresh, under the lock: another copy may have saved meanwhile.
    if (saving.Failed || !planned())
        return saving;
    if (disk.IsDamaged()) {
        QString aside;
        if ((saving.Failed = DiskFile::KeepAside(FPath, !disk.Problem, aside)))
            return saving;
        saving.SetAside = {disk.Told().Kind, 0, aside};
    }
    saving.Failed = DiskFile::Replace(FPath, ScoreFile::Write(saving.Table));
    return saving;
}

std::vector<TScore> TScoreStore::Save()
{
    std::vector<TScore> results;
    std::vector<TRename> renames;
    bool folderUnflushed = false;
    {
        const QMutexLocker state(&FState);
        results = FUnsaved;
        renames = FRenames;
        folderUnflushed = FFolderUnflushed;
    }
    const TSaving saving = WriteToDisk(results, renames, folderUnflushed);

    const QMutexLocker state(&FState);
    FFailed = saving.Failed;
    FSetAside = saving.SetAside;
    if (!saving.Failed) {
        FUnsaved.erase(FUnsaved.begin(), FUnsaved.begin() + std::ptrdiff_t(results.size()));
        FRenames.erase(FRenames.begin(), FRenames.begin() + std::ptrdiff_t(renames.size()));
        FFolderUnflushed = false;
        return saving.Numbered;
    }
    if (saving.Failed.Kind == TScoreProblem::spFlushFolder) {
        // The new file stands in place, but the disk may not keep it: the
        // results wait with their numbers, the next save finds them in the
        // file rather than adding them twice, and flushes the folder again.
        std::copy(saving.Numbered.begin(), saving.Numbered.end(), FUnsaved.begin());
        FFolderUnflushed = true;
        return saving.Numbered;
    }
    return results;
}
