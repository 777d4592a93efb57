// How long the end of a game waits for the disk: the main window plays a
// game to its end (offscreen) while other copies of the game save their own
// results at the same moment, and the figures are the time from the last
// tick to the end-of-game box on the screen, and to the best scores window
// that follows once the game's own result is saved. bench/run runs it under
// strace, which makes every flush of the disk take a tenth of a second.
//
//   savebench [COPIES]
//
// Prints "endbox_ms N", "record_ms N" and "copies N".

#include "application.h"
#include "mainform.h"
#include "scorestore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A copy of the game that saves one result as soon as the pipe says go.
pid_t StartCopy(int go, int number)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    char byte = 0;
    if (::read(go, &byte, 1) != 1)
        std::_Exit(2);
    TScoreStore store;
    TScore score;
    // Another level than the window's game, which thus always makes its ten.
    score.Level = glExpert;
    score.Points = 1000 + number;
    score.EndedAt = QDateTime::currentSecsSinceEpoch();
    score.Player = "kopia " + std::to_string(number);
    std::_Exit(store.Record(score).Report.Failed ? 1 : 0);
}

// Notes when a window of the given name is shown, and closes it.
class TShowWatch : public QObject
{
public:
    explicit TShowWatch(const QElapsedTimer &clock)
        : FClock(clock)
    {
    }
    qint64 EndBox = -1;
    qint64 Record = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            qint64 *when = window->objectName() == QLatin1String("GameOverBox") ? &EndBox
                           : window->objectName() == QLatin1String("ScoresBox") ? &Record
                                                                                : nullptr;
            if (when && *when < 0) {
                *when = FClock.elapsed();
                QTimer::singleShot(0, window, [window] { window->close(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &FClock;
};

} // namespace

int main(int argc, char *argv[])
{
    const int copies = argc > 1 ? std::atoi(argv[1]) : 16;
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());

    // The copies first, before the application object starts its threads.
    int pipe[2] = {-1, -1};
    if (::pipe(pipe) != 0)
        return 1;
    std::vector<pid_t> children;
    for (int i = 0; i < copies; ++i)
        children.push_back(StartCopy(pipe[0], i));

    TGameApplication application(argc, argv);
    TMainForm form(20261216);
    form.show();
    QElapsedTimer clock;
    TShowWatch watch(clock);
    application.installEventFilter(&watch);

    form.Nowa1Click();
    while (form.Game().TimeLeft() > 0.3)
        form.Timer1Timer();
    // Every copy saves at once, as the game ends.
    const std::string go(std::size_t(copies), 'g');
    if (::write(pipe[1], go.data(), go.size()) != ssize_t(go.size()))
        return 1;
    clock.start();
    while (form.Game().State() == gsRunning)
        form.Timer1Timer();
    while (watch.Record < 0 && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    int failed = 0;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    std::printf("copies %d\nfailed %d\nendbox_ms %lld\nrecord_ms %lld\n", copies, failed, watch.EndBox, watch.Record);
    return form.SaveBeforeExit(false).isEmpty() && failed == 0 ? 0 : 1;
}
