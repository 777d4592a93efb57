// An input storm: tens of thousands of random events thrown at the real main
// window, with the game's invariants checked after every one of them.

#include "board.h"
#include "catalogue.h"
#include "gametestmain.h"
#include "mainform.h"
#include "scene.h"
#include "sceneowner.h"
#include "statusband.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int Events = 20000;
constexpr int WarmUp = 2000;

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Closes every dialog the moment it shows, the way a player would: OK,
// Enter, or the title bar's close button.
class TDialogCloser : public QObject
{
public:
    explicit TDialogCloser(std::mt19937 &engine)
        : FEngine(engine)
    {
    }
    int Closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched)) {
                const int way = int(FEngine() % 3);
                QTimer::singleShot(0, dialog, [dialog, way] {
                    if (way == 0)
                        dialog->close();
                    else if (way == 1)
                        QTest::keyClick(dialog, Qt::Key_Return);
                    else
                        dialog->accept();
                });
                ++Closed;
            }
        }
        return false;
    }

private:
    std::mt19937 &FEngine;
};

// An animal as the test saw it. A freed animal's address can be reused by a
// newcomer, so the address alone does not tell them apart.
struct TSeen
{
    const TSquirrel *address;
    QRect area; // both edges included
    bool operator==(const TSeen &other) const { return address == other.address && area == other.area; }
};

std::vector<TSeen> Seen(const TGame &game)
{
    std::vector<TSeen> seen;
    for (const auto &animal : game.Squirrels())
        seen.push_back({animal.get(), QRect(QPoint(animal->FLeft, animal->FTop),
                                            QPoint(animal->FLeft + animal->FWidth, animal->FTop + animal->FHeight))});
    return seen;
}

// The status line as it must look for the game's state, drawn by a scene of
// its own over the same game.
class TReferenceOwner : public TSceneOwner
{
public:
    QSize ClientSize() const override { return {TBoard::ClientWidth, TBoard::ClientHeight}; }
    double DevicePixelRatio() const override { return 1.0; }
    void Present(const QImage & /*buffer*/) override {}
};

} // namespace

class TestStorm : public QObject
{
    Q_OBJECT

private slots:
    void invariantsHoldThroughAStorm();
};

void TestStorm::invariantsHoldThroughAStorm()
{
    std::mt19937 engine(1215);
    auto uniform = [&engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); };
    TDialogCloser closer(engine);
    qApp->installEventFilter(&closer);

    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TBoard *board = form.Board();
    QTimer *timer = form.findChild<QTimer *>(QStringLiteral("Timer1"));
    const QList<QAction *> levels{form.findChild<QAction *>(QStringLiteral("LatwyPoziom")),
                                  form.findChild<QAction *>(QStringLiteral("SredniPoziom")),
                                  form.findChild<QAction *>(QStringLiteral("EkspertPoziom"))};
    const QList<QAction *> helpItems{form.findChild<QAction *>(QStringLiteral("Zasadygry1")),
                                     form.findChild<QAction *>(QStringLiteral("Oprogramie1"))};
    const TGame &game = form.Game();
    TReferenceOwner referenceOwner;
    TScene reference(referenceOwner, game);
    reference.BuildBackBuffer();

    int catches = 0, misses = 0, escapes = 0;
    long residentAfterWarmUp = 0;
    // The first three play; back and forward do nothing on the board.
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                       Qt::ForwardButton};
    const auto anyButton = [&] { return buttons[uniform(0, 4)]; };
    const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space};

    for (int event = 0; event < Events; ++event) {
        const std::vector<TSeen> before = Seen(game);
        const TGameState stateBefore = game.State();
        const double timeBefore = game.TimeLeft();
        std::optional<QPoint> pressedAt; // a press that reached the board

        const int roll = uniform(0, 999);
        if (roll < 380) {
            form.Timer1Timer();
        } else if (roll < 700) {
            // Mostly at an animal, edges and the column beyond included.
            QPoint at(uniform(0, TBoard::ClientWidth - 1), uniform(0, TBoard::ClientHeight - 1));
            if (!before.empty() && roll < 560) {
                const QRect &target = before[size_t(uniform(0, int(before.size()) - 1))].area;
                at = QPoint(std::min(uniform(target.left() - 1, target.right() + 1), TBoard::ClientWidth - 1),
                            uniform(target.top() - 1, target.bottom() + 1));
            }
            const Qt::MouseButton button = anyButton();
            if (roll % 5 == 0) {
                QTest::mouseDClick(board, button, Qt::NoModifier, at);
            } else {
                QTest::mousePress(board, button, Qt::NoModifier, at);
                if (roll % 3)
                    QTest::mouseRelease(board, button, Qt::NoModifier, at);
            }
            if (button != Qt::BackButton && button != Qt::ForwardButton)
                pressedAt = at;
        } else if (roll < 740) {
            QTest::mouseRelease(board, anyButton(), Qt::NoModifier, QPoint(uniform(-50, 900), uniform(-50, 700)));
        } else if (roll < 760) {
            // Beside the board: the menu bar. An open menu is closed again.
            QMenuBar *bar = form.menuBar();
            QTest::mouseClick(bar, anyButton(), Qt::NoModifier,
                              QPoint(uniform(0, bar->width() - 1), uniform(0, bar->height() - 1)));
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        } else if (roll < 900) {
            QTest::keyClick(&form, keys[uniform(0, 5)]);
        } else if (roll < 950) {
            levels[uniform(0, 2)]->trigger();
        } else if (roll < 975) {
            form.showMinimized();
            QCoreApplication::processEvents();
            form.showNormal();
            QCoreApplication::processEvents();
        } else {
            helpItems[uniform(0, 1)]->trigger();
        }

        // A new game starts the count afresh: the clock went back up, or the
        // game stands exactly as a new one does.
        const std::vector<TSeen> after = Seen(game);
        const bool freshGame =
            game.State() == gsRunning && game.TimeLeft() == 30.0 && after.empty() && game.Score() == 0;
        const bool newGame = game.TimeLeft() > timeBefore || freshGame;
        if (newGame) {
            catches = misses = escapes = 0;
        } else {
            // The animals that stayed keep their order and come first; new
            // ones come after them.
            const auto in = [](const std::vector<TSeen> &list, const TSeen &animal) {
                return std::find(list.begin(), list.end(), animal) != list.end();
            };
            std::vector<TSeen> stayed, kept;
            std::copy_if(after.begin(), after.end(), std::back_inserter(stayed),
                         [&](const TSeen &animal) { return in(before, animal); });
            std::copy_if(before.begin(), before.end(), std::back_inserter(kept),
                         [&](const TSeen &animal) { return in(after, animal); });
            QVERIFY2(stayed == kept, "the animals changed their order");
            QVERIFY2(std::equal(stayed.begin(), stayed.end(), after.begin()), "a new animal came before an old one");
            int left = int(before.size() - kept.size());

            if (pressedAt && stateBefore == gsRunning) {
                const auto oldest = std::find_if(before.begin(), before.end(),
                                                 [&](const TSeen &animal) { return animal.area.contains(*pressedAt); });
                if (oldest != before.end()) {
                    QVERIFY2(!in(after, *oldest), "a press missed the oldest animal under it");
                    ++catches;
                    --left;
                } else {
                    ++misses;
                }
            }
            QVERIFY(left >= 0);
            escapes += left;
        }
        QCOMPARE(game.Score(), 20 * catches - 10 * misses - 10 * escapes);

        // The clock runs exactly while the game does, and the status line says so.
        QCOMPARE(timer->isActive(), game.State() == gsRunning);
        QVERIFY(!QApplication::activeModalWidget());
        if (form.Scene()->BufferReady() && !form.isMinimized()) {
            reference.PresentScene();
            QCOMPARE(form.Scene()->Buffer().copy(BandRect), reference.Buffer().copy(BandRect));
        }

        if (event == WarmUp)
            residentAfterWarmUp = ResidentKiB();
    }
    qApp->removeEventFilter(&closer);

    const long growth = ResidentKiB() - residentAfterWarmUp;
    qInfo("%d events, %d dialogs closed, resident memory grew by %ld KiB after warm-up", Events, closer.Closed, growth);
    QVERIFY(closer.Closed > 100);
#ifdef ZEMBLIKI_SANITIZE
    // The sanitizer holds freed memory back on purpose; growth means nothing there.
#else
    QVERIFY2(growth < 1024, "resident memory grew by a mebibyte or more");
#endif
}

ZEMBLIKI_TEST_MAIN(TestStorm)
#include "tst_storm.moc"
