// A small program that records results in a best-scores file the way the
// game does, for the tests that run many copies at once, kill one mid-write
// or fill its disk.
//
//   recorder FILE LEVEL FIRST COUNT   records COUNT results of FIRST, FIRST + 1
//                                     ... points at level 0, 1 or 2; exit 1 if
//                                     one could not be saved (the reason on
//                                     stderr)
//   recorder FILE forever             records results of rising points until
//                                     killed

#include "scorestore.h"

#include <QCoreApplication>
#include <QDateTime>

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

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[2] == QLatin1String("forever")) {
        TScoreStore store(arguments[1]);
        for (int points = 0;; ++points)
            Record(store, Result(points % 3, points));
    }
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: recorder FILE LEVEL FIRST COUNT | recorder FILE forever\n");
        return 2;
    }
    TScoreStore store(arguments[1]);
    // Long enough for every copy of a busy test to have its turn.
    store.SetLockWait(std::chrono::seconds(60));
    const int level = arguments[2].toInt();
    const int first = arguments[3].toInt();
    const int count = arguments[4].toInt();
    bool saved = true;
    for (int points = first; points < first + count; ++points)
        saved = Record(store, Result(level, points)) && saved;
    return saved ? 0 : 1;
}
