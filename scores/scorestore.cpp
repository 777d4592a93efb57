#include "scorestore.h"

#include "scorelock.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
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
    TReadProblem Problem;
};

TOnDisk ReadFromDisk(const QString &path)
{
    ScoreFile::TReader reader;
    const DiskFile::TReadFile file =
        DiskFile::Read(path, ScoreFile::MaxBytes, [&reader](QByteArrayView piece) { reader.Feed(piece); });
    TOnDisk disk;
    disk.Problem.Kind = file.Kind;
    disk.Problem.What = file.What;
    disk.Problem.Error = file.Error;
    if (file.Kind == DiskFile::fkRead) {
        disk.Contents = reader.Finish(file.Cut);
        disk.Problem.Damage = disk.Contents.Damage;
        disk.Problem.FirstBadLine = disk.Contents.FirstBadLine;
    }
    return disk;
}

} // namespace

QString TScoreStore::DefaultPath()
{
    return DataHome() + QStringLiteral("/zembliki/scores.txt");
}

TScoreStore::TScoreStore(QString path)
    : FPath(std::move(path))
    , FHungAfter(TScoreLock::HungAfter)
{
}

QString TScoreStore::Path() const
{
    const QMutexLocker state(&FState);
    return PathLocked();
}

QString TScoreStore::PathLocked() const
{
    if (FPath.isEmpty())
        FPath = DefaultPath();
    return FPath;
}

QString TScoreStore::LockPath() const
{
    return TScoreLock::PathFor(Path());
}

TScoreReport TScoreStore::Load() const
{
    const TOnDisk disk = ReadFromDisk(Path());
    TScoreReport report;
    report.Table = disk.Contents.Table;
    report.Read = disk.Problem;
    const QMutexLocker state(&FState);
    for (const TScore &result : FUnsaved)
        if (!report.Table.Contains(result))
            report.Table.Add(result);
    for (const TRename &rename : FRenames)
        report.Table.Rename(rename.Result, rename.Player);
    report.LastSave = FLastSave;
    report.Unsaved = !FUnsaved.empty() || !FRenames.empty();
    return report;
}

bool TScoreStore::HasUnsaved() const
{
    const QMutexLocker state(&FState);
    return !FUnsaved.empty() || !FRenames.empty();
}

TRecordOutcome TScoreStore::Record(const TScore &score, const TGiveUp &giveUp)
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
    const std::vector<TScore> saved = Save(giveUp);
    return Outcome(index < saved.size() ? saved[index] : clean);
}

TRecordOutcome TScoreStore::Rename(const TScore &result, const QString &player, const TGiveUp &giveUp)
{
    TScore renamed = result;
    renamed.Player = ScoreFile::CleanPlayerName(player).toStdString();
    {
        const QMutexLocker state(&FState);
        const auto waiting = std::find_if(FUnsaved.begin(), FUnsaved.end(),
                                          [&result](const TScore &each) { return each.IsSameResult(result); });
        if (waiting != FUnsaved.end())
            waiting->Player = renamed.Player;
        else
            FRenames.push_back({result, renamed.Player});
    }
    Save(giveUp);
    return Outcome(renamed);
}

TScoreReport TScoreStore::SaveUnsaved(const TGiveUp &giveUp)
{
    if (HasUnsaved())
        Save(giveUp);
    return Load();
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

std::vector<TScore> TScoreStore::Save(const TGiveUp &giveUp)
{
    const QMutexLocker saving(&FSaving);
    std::vector<TScore> results;
    std::vector<TRename> renames;
    QString path;
    {
        const QMutexLocker state(&FState);
        results = FUnsaved;
        renames = FRenames;
        path = PathLocked();
    }

    TSaveNote note;
    std::vector<TScore> numbered = results;
    note.Failed = WriteToDisk(path, numbered, renames, note, giveUp);

    const QMutexLocker state(&FState);
    FLastSave = note;
    if (!note.Failed) {
        FUnsaved.erase(FUnsaved.begin(), FUnsaved.begin() + std::ptrdiff_t(results.size()));
        FRenames.erase(FRenames.begin(), FRenames.begin() + std::ptrdiff_t(renames.size()));
        return numbered;
    }
    if (note.Failed.Step == TDiskProblem::dsFlushFolder) {
        // The new file stands in place, but the disk may not keep it: the
        // results wait with their numbers, and the next save finds them in
        // the file rather than adding them twice.
        std::copy(numbered.begin(), numbered.end(), FUnsaved.begin());
        return numbered;
    }
    return results;
}

TDiskProblem TScoreStore::WriteToDisk(const QString &path, std::vector<TScore> &results,
                                      const std::vector<TRename> &renames, TSaveNote &note, const TGiveUp &giveUp) const
{
    if (TDiskProblem problem = DiskFile::MakeFolder(QFileInfo(path).absolutePath()))
        return problem;

    TScoreLock lock(path);
    lock.SetHungAfter(FHungAfter);
    TDiskProblem locked = lock.Take(giveUp);
    note.LockSetAside = lock.SetAside();
    if (locked)
        return locked;

    const TOnDisk disk = ReadFromDisk(path);
    if (disk.Problem.Kind == DiskFile::fkUnreadable)
        return {TDiskProblem::dsRead, disk.Problem.Error, path};

    TScoreTable table = disk.Contents.Table;
    std::uint64_t last = disk.Contents.LastRecorded;
    for (TScore &result : results) {
        // Already there from a save whose end the disk did not confirm.
        const std::optional<int> place = result.Recorded != 0 ? table.PlaceOf(result) : std::nullopt;
        if (place && table.Level(result.Level)[std::size_t(*place - 1)] == result)
            continue;
        result.Recorded = ++last;
        table.Add(result);
    }
    for (const TRename &rename : renames)
        table.Rename(rename.Result, rename.Player);

    const bool damaged = disk.Problem.IsDamaged();
    // Nothing to write when the new results did not make the table.
    if (!damaged && table == disk.Contents.Table)
        return {};

    DiskFile::RemoveUnfinishedSaves(path);
    if (damaged) {
        TDiskProblem problem;
        note.KeptAside = DiskFile::KeepAside(path, disk.Problem.Kind == DiskFile::fkRead, problem);
        note.Damage = disk.Problem;
        if (problem)
            return problem;
    }
    return DiskFile::Replace(path, ScoreFile::Write(table), [&lock] { return lock.IsStillHeld(); });
}
