// Whether the main window's game clock runs only while a game runs, and how
// often the program wakes up while idle and while paused. Offscreen, with the
// real main window driven through its own menu commands.
//
//   timercheck [SECONDS]
//
// Prints "name value" lines for bench/run: the clock's state in each phase, and
// the context switches of the whole process over SECONDS (default 3) of idle
// and of paused event loop. The one wake-up that ends each wait is our own.
// Then the game just played is watched again at four times its speed, and
// the board's paintings are counted by the clock they showed: a tick never
// painted is a frame lost.

#include "board.h"
#include "mainform.h"

#include "score.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Voluntary and involuntary context switches of every thread of this process.
long long ContextSwitches()
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

long long SwitchesWhileWaiting(int seconds)
{
    const long long before = ContextSwitches();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return ContextSwitches() - before;
}

const char *Running(const QTimer *timer)
{
    return timer->isActive() ? "active" : "inactive";
}

// The game's clock, in milliseconds left, at each painting of the board.
class TPaintedClock : public QObject
{
public:
    explicit TPaintedClock(const TGame &game)
        : FGame(game)
    {
    }

    std::set<long> Shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Shown.insert(std::lround(FGame.TimeLeft() * 1000));
        return QObject::eventFilter(watched, event);
    }

private:
    const TGame &FGame;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The game played here records its result: in a home of its own, never
    // in the player's best scores.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QApplication application(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    TMainForm form;
    form.show();
    QTimer *clock = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    QAction *newGame = form.findChild<QAction *>(QStringLiteral("Nowa1"));
    QAction *pause = form.findChild<QAction *>(QStringLiteral("Pauza1"));
    if (!clock || !newGame || !pause) {
        std::fprintf(stderr, "timercheck: the main window has no Timer1, Nowa1 or Pauza1\n");
        return 1;
    }
    SwitchesWhileWaiting(1); // settle: first paint, activation

    std::printf("clock_idle %s\n", Running(clock));
    std::printf("switches_idle %lld\n", SwitchesWhileWaiting(seconds));

    newGame->trigger();
    std::printf("clock_running %s\n", Running(clock));
    std::printf("clock_interval_ms %d\n", clock->interval());
    std::printf("clock_precise %s\n", clock->timerType() == Qt::PreciseTimer ? "yes" : "no");
    pause->trigger();
    std::printf("clock_paused %s\n", Running(clock));
    std::printf("switches_paused %lld\n", SwitchesWhileWaiting(seconds));
    pause->trigger();
    std::printf("clock_resumed %s\n", Running(clock));

    // Play the rest of the game tick by tick; the game-over box and the
    // record window are closed as soon as they show.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start();
    int ticks = 0;
    while (form.Game().State() == gsRunning && ticks < 1000) {
        form.Timer1Timer();
        ++ticks;
    }
    SwitchesWhileWaiting(1); // the record window, closed as it shows
    closer.stop();
    std::printf("ticks_per_game %d\n", ticks);
    std::printf("clock_after_game %s\n", Running(clock));
    std::printf("switches_after_game %lld\n", SwitchesWhileWaiting(seconds));

    TScore played;
    played.Level = form.Game().Level();
    played.Course = form.Game().Course();
    TPaintedClock painted(form.Game());
    form.Board()->installEventFilter(&painted);
    QElapsedTimer watching;
    watching.start();
    form.Watch(played);
    QKeyEvent fourTimes(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    QApplication::sendEvent(&form, &fourTimes);
    closer.start();
    while (form.IsReplaying() && watching.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("replay4x_ms %lld\n", watching.elapsed());
    // Every tick's clock, and the clock before the first.
    std::printf("replay4x_clocks %d\n", ticks + 1);
    std::printf("replay4x_clocks_painted %zu\n", painted.Shown.size());
    return 0;
}
