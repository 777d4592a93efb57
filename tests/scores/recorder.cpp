// A small program that records results in a best-scores file the way the
// game does, for the tests that run many copies at once, kill one mid-write
// or fill its disk.
//
//   recorder FILE RESULT...   records each in turn; exit 1 if one could not
//                             be saved, with the reason on stderr. A RESULT is
//                             LEVEL:POINTS (level 0, 1 or 2), or `wait`,
//                             which waits for a line on stdin first
//   recorder FILE forever     records results of rising points until killed;
//                             says "saved" after the first
//   recorder FILE hold        takes the lock, says "locked" and waits to be
//                             killed

#include "scorelock.h"
#include "scorestore.h"
#include "scoretext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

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
    const TRecordOutcome outcome = store.Record(score);
    if (!outcome.Report.LastSave.Failed)
        return true;
    std::fprintf(stderr, "%s\n", ScoreText::SaveFailure(outcome.Report.LastSave.Failed).toUtf8().constData());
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
    TScoreLock lock(file);
    if (lock.Take({}))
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
        std::fprintf(stderr, "usage: recorder FILE RESULT... | recorder FILE forever|hold\n");
        return 2;
    }
    const QString &file = arguments[1];
    if (arguments[2] == QLatin1String("forever"))
        RecordForever(file);
    if (arguments[2] == QLatin1String("hold"))
        HoldTheLock(file);

    TScoreStore store(file);
    bool saved = true;
    for (int i = 2; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("wait")) {
            std::string line;
            std::getline(std::cin, line);
            continue;
        }
        const QStringList levelAndPoints = arguments[i].split(QLatin1Char(':'));
        if (levelAndPoints.size() != 2)
            return 2;
        saved = Record(store, Result(levelAndPoints[0].toInt(), levelAndPoints[1].toInt())) && saved;
    }
    return saved ? 0 : 1;
}
