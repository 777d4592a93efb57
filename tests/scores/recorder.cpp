// A small program that records results in a best-scores file the way the
// game does, for the tests that run many copies at once, kill one mid-write
// or fill its disk.
//
//   recorder FILE LEVEL:POINTS...  records each result in turn (level 0, 1
//                                  or 2); exit 1 if one could not be saved,
//                                  with the reason on stderr
//   recorder FILE forever          records results of rising points until
//                                  killed; says "saved" after the first
//   recorder FILE hold             takes the lock, says "locked" and waits to
//                                  be killed

#include "scorestore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

TScore Result(int level, int points)
{
    TScore score;
    score.Level = TGameLevel(level);
    score.Points = points;
    score.EndedAt = QDateTime::currentSecsSinceEpoch();
    score.Player = "recorder " + std::to_string(QCoreApplication::applicationPid());
    return score;
}

bool Record(TScoreStore &store, const TScore &score)
{
    const TScoreReport report = store.Record(score);
    if (report.Problem.isEmpty())
        return true;
    std::fprintf(stderr, "%s\n", report.Problem.toUtf8().constData());
    return false;
}

[[noreturn]] void RecordForever(const QString &file)
{
    TScoreStore store(file);
    Record(store, Result(0, 0));
    std::printf("saved\n");
    std::fflush(stdout);
    for (int points = 1;; ++points)
        Record(store, Result(points % 3, points));
}

[[noreturn]] void HoldTheLock(const QString &file)
{
    QLockFile lock(TScoreStore(file).LockPath());
    if (!lock.tryLock(0))
        std::exit(1);
    std::printf("locked\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: recorder FILE LEVEL:POINTS... | recorder FILE forever|hold\n");
        return 2;
    }
    const QString &file = arguments[1];
    if (arguments[2] == QLatin1String("forever"))
        RecordForever(file);
    if (arguments[2] == QLatin1String("hold"))
        HoldTheLock(file);

    TScoreStore store(file);
    // Long enough for every copy of a busy test to have its turn.
    store.SetLockWait(std::chrono::seconds(60));
    bool saved = true;
    for (int i = 2; i < arguments.size(); ++i) {
        const QStringList levelAndPoints = arguments[i].split(QLatin1Char(':'));
        if (levelAndPoints.size() != 2)
            return 2;
        saved = Record(store, Result(levelAndPoints[0].toInt(), levelAndPoints[1].toInt())) && saved;
    }
    return saved ? 0 : 1;
}
