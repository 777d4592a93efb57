// Whether the main window's game clock runs only while a game runs, and how
// often the program wakes up while idle and while paused. Offscreen, with the
// real main window driven through its own menu commands.
//
//   timercheck [SECONDS]
//
// Prints "name value" lines for bench/run: the clock's state in each phase, and
// the context switches of the whole process over SECONDS (default 3) of idle
// and of paused event loop. The one wake-up that ends each wait is our own.

#include "mainform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

    // Play the rest of the game tick by tick; the game-over box is closed as
    // soon as it shows.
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
    closer.stop();
    std::printf("ticks_per_game %d\n", ticks);
    std::printf("clock_after_game %s\n", Running(clock));
    std::printf("switches_after_game %lld\n", SwitchesWhileWaiting(seconds));
    return 0;
}
