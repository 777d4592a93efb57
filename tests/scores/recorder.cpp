// A small program that records results in a best-scores file the way the
// game does, for the tests that run many copies at once, kill one mid-write
// or fill its disk.
//
//   recorder FILE ITEM...      does each in turn; exit 1 if a save failed,
//                              with the reason on stderr. An ITEM is
//                              LEVEL:POINTS (level 0, 1 or 2), which records
//                              a result; `wait`, which waits for a line on
//                              stdin; `again`, which tries once more to save
//                              what waits; or `lock-wait=MS`, how long a save
//                              waits for another copy from then on
//   recorder FILE forever      records results of rising points until killed;
//                              says "saved" after the first
//   recorder FILE hold         takes the lock, says "locked" and waits to be
//                              killed
//   recorder FILE end MS LEVEL:POINTS...
//                              records them in the saving thread the game
//                              saves in, then ends as the game does, waiting
//                              at most MS; says on stderr what could not be
//                              saved, and exits 1 for it

#include "scorekeeper.h"
#include "scorelock.h"
#include "scorestore.h"
#include "scoretext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

std::optional<TScore> Result(const QString &item)
{
    const QStringList levelAndPoints = item.split(QLatin1Char(':'));
    if (levelAndPoints.size() != 2)
        return std::nullopt;
    TScore score;
    score.Level = TGameLevel(levelAndPoints[0].toInt());
    score.Points = levelAndPoints[1].toInt();
    score.EndedAt = QDateTime::currentSecsSinceEpoch();
    score.Player = "recorder " + std::to_string(QCoreApplication::applicationPid());
    return score;
}

bool Told(const TScoreProblem &failed)
{
    if (failed)
        std::fprintf(stderr, "%s\n", ScoreText::SaveFailure(failed).toUtf8().constData());
    return !failed;
}

[[noreturn]] void RecordForever(const QString &file)
{
    TScoreStore store(file);
    Told(store.Record(*Result(QStringLiteral("0:0"))).Report.Failed);
    std::printf("saved\n");
    std::fflush(stdout);
    for (int points = 1;; ++points)
        Told(store.Record(*Result(QStringLiteral("%1:%2").arg(points % 3).arg(points))).Report.Failed);
}

[[noreturn]] void HoldTheLock(const QString &file)
{
    TScoreLock lock(file);
    if (lock.Take({}))
        std::exit(1);
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

int RecordAndEnd(const QString &file, std::chrono::milliseconds wait, const QStringList &items)
{
    TScoreKeeper keeper(file);
    for (const QString &item : items)
        if (const std::optional<TScore> score = Result(item))
            keeper.Record(*score);
    const TScoreProblem lost = keeper.FinishSaving(wait);
    if (!lost)
        return 0;
    std::fprintf(stderr, "%s\n", ScoreText::LostAtExit(QFileInfo(file).absolutePath(), lost).toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr,
                     "usage: recorder FILE ITEM... | recorder FILE forever|hold | recorder FILE end MS ITEM...\n");
        return 2;
    }
    const QString &file = arguments[1];
    if (arguments[2] == QLatin1String("forever"))
        RecordForever(file);
    if (arguments[2] == QLatin1String("hold"))
        HoldTheLock(file);
    if (arguments[2] == QLatin1String("end") && arguments.size() > 3)
        return RecordAndEnd(file, std::chrono::milliseconds(arguments[3].toInt()), arguments.mid(4));

    TScoreStore store(file);
    bool saved = true;
    for (const QString &item : arguments.mid(2)) {
        if (item == QLatin1String("wait")) {
            std::string line;
            std::getline(std::cin, line);
        } else if (item == QLatin1String("again")) {
            store.SaveUnsaved();
            saved = Told(store.HasUnsaved() ? store.LastFailure() : TScoreProblem()) && saved;
        } else if (item.startsWith(QLatin1String("lock-wait="))) {
            store.SetLockWait(std::chrono::milliseconds(item.mid(10).toInt()));
        } else if (const std::optional<TScore> score = Result(item)) {
            saved = Told(store.Record(*score).Report.Failed) && saved;
        } else {
            return 2;
        }
    }
    return saved ? 0 : 1;
}
