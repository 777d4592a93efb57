// The best scores as the main window keeps them: a game that runs out of time
// recorded while its end-of-game box is open, the best scores window that
// follows and the name typed there, what else may follow the box, results
// that could not be saved tried again at the end, a result's game watched
// again, and games left unfinished, which record nothing.

#include "coursemark.h"
#include "gametestmain.h"
#include "mainform.h"
#include "mainwindow.h"
#include "modalhelper.h"
#include "player.h"
#include "playtotheend.h"
#include "privatehome.h"
#include "scorekeeper.h"
#include "scorepoints.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Best scores of the test's own, in a folder that goes with it.
class TPrivateScores : public TPrivateHome
{
public:
    bool Exist() const { return QFileInfo::exists(TScoreStore().Path()); }
    TScoreTable Table() const { return TScoreStore().Load().Table; }
};

// What the best scores window shows: the level it opened on, and each
// result that stands out, as "level: points".
struct TShownScores
{
    int Level = -1;
    QStringList StandingOut;
    QString Place;
    QString Problem;
};

TShownScores ReadScoresWindow(QWidget *modal)
{
    TShownScores shown;
    const auto *levels = modal->findChild<QTabWidget *>(QStringLiteral("Levels"));
    shown.Level = levels->currentIndex();
    for (int level = 0; level < levels->count(); ++level) {
        const auto *list = qobject_cast<const QTreeWidget *>(levels->widget(level));
        for (int row = 0; list && row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->font(0).bold())
                shown.StandingOut.append(QStringLiteral("%1: %2").arg(level).arg(list->topLevelItem(row)->text(1)));
    }
    if (const auto *place = modal->findChild<QLabel *>(QStringLiteral("Place")))
        shown.Place = place->text();
    if (const auto *problem = modal->findChild<QLabel *>(QStringLiteral("Problem"));
        problem && problem->isVisibleTo(modal))
        shown.Problem = problem->text();
    return shown;
}

} // namespace

class TestScoresFlow : public QObject
{
    Q_OBJECT

private slots:
    void gameRunOutIsRecordedWhileTheBoxIsOpen_data();
    void gameRunOutIsRecordedWhileTheBoxIsOpen();
    void recordTakesATypedName();
    void closingTheRecordWindowKeepsTheTypedName();
    void whateverStandsWhereTheNameIsKeptFreezesNothing_data();
    void whateverStandsWhereTheNameIsKeptFreezesNothing();
    void everyRecordIsOfferedOnce();
    void aResultsGameIsWatchedAgain();
    void afterTheBoxOnlyWhatMatters_data();
    void afterTheBoxOnlyWhatMatters();
    void unsavedResultsAreTriedAgainAtTheEnd_data();
    void unsavedResultsAreTriedAgainAtTheEnd();
    void abandonedGamesRecordNothing_data();
    void abandonedGamesRecordNothing();
};

// A game that runs out of time is saved while its box is open, the box
// opening at once, with the level, the player and, when the game was started
// with a seed, the seed. The box itself is as it always was. After it, the
// best scores window opens on the new row, standing out, its place named.
// F4 later opens on the checked level, with the last game's row standing out.
void TestScoresFlow::gameRunOutIsRecordedWhileTheBoxIsOpen_data()
{
    QTest::addColumn<std::optional<unsigned>>("seed");
    QTest::newRow("from the clock") << std::optional<unsigned>();
    QTest::newRow("seeded") << std::optional<unsigned>(20261216);
}

void TestScoresFlow::gameRunOutIsRecordedWhileTheBoxIsOpen()
{
    QFETCH(std::optional<unsigned>, seed);
    const TPrivateScores scores;
    TWindow window(seed);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Item("EkspertPoziom")->trigger();

    std::vector<TScore> whileTheBoxIsOpen;
    QString boxText;
    TShownScores record;
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    PlayToTheEnd(
        window.form, 3,
        [&](QWidget *modal) {
            QTRY_COMPARE(scores.Table().Level(glExpert).size(), size_t(1));
            whileTheBoxIsOpen = scores.Table().Level(glExpert);
            boxText = qobject_cast<QMessageBox *>(modal)->text();
            QTest::keyClick(modal, Qt::Key_Return);
        },
        [&](QWidget *modal) {
            record = ReadScoresWindow(modal);
            QTest::keyClick(modal, Qt::Key_Return);
        });
    QCOMPARE(boxText, QStringLiteral("Koniec gry!\n\nZdobyte punkty: -120\nPoziom: Ekspert"));
    QCOMPARE(whileTheBoxIsOpen.size(), size_t(1));
    const TScore &recorded = whileTheBoxIsOpen.front();
    QCOMPARE(recorded.Points, -120);
    QCOMPARE(recorded.Seed, seed);
    QVERIFY(recorded.EndedAt >= before && recorded.EndedAt <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(QString::fromStdString(recorded.Player), AccountName());
    QVERIFY(scores.Table().Level(glIntermediate).empty());
    QCOMPARE(record.Level, int(glExpert));
    QCOMPARE(record.StandingOut, QStringList{"2: -120"});
    QVERIFY2(record.Place.contains(QStringLiteral("1. miejsce na poziomie „Ekspert”")), qPrintable(record.Place));
    QVERIFY(record.Problem.isEmpty());

    // A better one at the checked level; then another level is checked, and
    // F4 opens there, the last game still standing out on its own level.
    window.Item("SredniPoziom")->trigger();
    PlayToTheEnd(window.form, 0, PressReturn, PressReturn);
    window.Item("LatwyPoziom")->trigger();
    TShownScores f4;
    OnNextModal([&](QWidget *modal) {
        f4 = ReadScoresWindow(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Key(Qt::Key_F4);
    QCOMPARE(f4.Level, int(glBeginner));
    QCOMPARE(f4.StandingOut, QStringList{"1: -70"});
    QVERIFY(f4.Place.isEmpty());
}

// A family on one account: the name typed in the new row is saved with the
// result, and fills the next new row; Escape keeps the name as it was.
void TestScoresFlow::recordTakesATypedName()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    const auto typeName = [](const QString &name, Qt::Key key) {
        return [name, key](QWidget *modal) {
            auto *field = modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"));
            const bool active = QTest::qWaitForWindowActive(modal);
            const bool focused = QApplication::focusWidget() == field;
            // As typed: over the selected name.
            field->insert(name);
            QTest::keyClick(field, key);
            QVERIFY(active);
            QVERIFY(focused);
        };
    };
    PlayToTheEnd(window.form, 0, PressReturn, typeName(QStringLiteral("Zosia"), Qt::Key_Return));
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    QCOMPARE(scores.Table().Level(glIntermediate).front().Player, std::string("Zosia"));
    QCOMPARE(LastTypedName(), QStringLiteral("Zosia"));

    QString filled;
    PlayToTheEnd(window.form, 1, PressReturn, [&](QWidget *modal) {
        filled = modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"))->text();
        typeName(QStringLiteral("Staś"), Qt::Key_Escape)(modal);
    });
    QCOMPARE(filled, QStringLiteral("Zosia"));
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    const TScoreTable table = scores.Table();
    QCOMPARE(table.Level(glIntermediate).size(), size_t(2));
    QCOMPARE(table.Level(glIntermediate).back().Player, std::string("Zosia"));
    QCOMPARE(LastTypedName(), QStringLiteral("Zosia"));
}

// Closing the record window any way but Escape (the close button, Alt+F4, a
// signal that ends the game) keeps the name typed so far.
void TestScoresFlow::closingTheRecordWindowKeepsTheTypedName()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    PlayToTheEnd(window.form, 0, PressReturn, [](QWidget *modal) {
        modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"))->insert(QStringLiteral("Zo"));
        modal->close();
    });
    QTRY_COMPARE(scores.Table().Level(glIntermediate).front().Player, std::string("Zo"));
    QTRY_COMPARE(LastTypedName(), QStringLiteral("Zo"));
}

// Whatever stands where the typed name is kept, the game ends on time, the
// result is saved, the record window opens and the name typed there goes to
// the result; what stands there stays.
void TestScoresFlow::whateverStandsWhereTheNameIsKeptFreezesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
}

void TestScoresFlow::whateverStandsWhereTheNameIsKeptFreezesNothing()
{
    QFETCH(QString, kind);
    const TPrivateScores scores;
    const QString path = TypedNamePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));

    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QString filled;
    PlayToTheEnd(window.form, 0, PressReturn, [&](QWidget *modal) {
        auto *field = modal->findChild<QLineEdit *>(QStringLiteral("PlayerName"));
        filled = field->text();
        field->insert(QStringLiteral("Zosia"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(filled, AccountName());
    QTRY_COMPARE(scores.Table().Level(glIntermediate).front().Player, std::string("Zosia"));
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    QCOMPARE(QFileInfo(path).isDir(), kind == QLatin1String("folder"));
    QVERIFY(!QFileInfo(path).isFile());
}

// Two games whose saves both end while the second's box is open (another
// copy held the file meanwhile): after the box, each result that made the
// table is offered for its name, once each, in the order the saves ended.
void TestScoresFlow::everyRecordIsOfferedOnce()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    TScore earlier;
    earlier.Level = glExpert;
    earlier.Points = -500;
    earlier.Player = "Jan";
    earlier.Recorded = 1;
    TRecordOutcome first;
    first.Result = earlier;
    first.Place = 1;
    first.Report.Table.Add(earlier);

    QStringList offered;
    const auto offer = [&offered](QWidget *modal) {
        offered.append(modal->findChild<QLabel *>(QStringLiteral("Place"))->text());
        QTest::keyClick(modal, Qt::Key_Escape);
    };
    PlayToTheEnd(
        window.form, 0,
        [&](QWidget *modal) {
            emit window.form.Scores().Recorded(first);
            QTRY_VERIFY(!window.form.Scores().IsBusy());
            QTest::keyClick(modal, Qt::Key_Return);
        },
        [&](QWidget *modal) {
            OnNextModal(offer);
            offer(modal);
        });
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.filter(QStringLiteral("Ekspert")).size(), 1);
    QCOMPARE(offered.filter(QStringLiteral("Średniozaawansowany")).size(), 1);
}

// A result keeps its game's course: chosen in the best scores window, the
// game is played again on the board, four times as fast, F3 pausing it, and
// its end says the very points the result holds; it records nothing.
void TestScoresFlow::aResultsGameIsWatchedAgain()
{
    const TPrivateScores scores;
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    PlayToTheEnd(window.form, 3, PressReturn);
    QTRY_VERIFY(!window.form.Scores().IsBusy());
    const TScore result = scores.Table().Level(glIntermediate).front();
    QVERIFY(!result.Course.empty());
    QCOMPARE(CourseMarkOf(result), cmAgrees);
    const QByteArray fileBefore = ReadAll(TScoreStore().Path());

    OnNextModal([](QWidget *modal) {
        auto *list =
            qobject_cast<QTreeWidget *>(modal->findChild<QTabWidget *>(QStringLiteral("Levels"))->currentWidget());
        list->setCurrentItem(list->topLevelItem(0));
        QCOMPARE(list->topLevelItem(0)->text(5), QStringLiteral("zgodny"));
        modal->findChild<QPushButton *>(QStringLiteral("WatchButton"))->click();
    });
    window.Item("Najlepsze1")->trigger();
    QVERIFY(window.form.IsReplaying());
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.Key(Qt::Key_4);
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Zembliki – powtórka ×4"));
    QTest::qWait(300);
    window.Key(Qt::Key_F3);
    QCOMPARE(window.Game().State(), gsPaused);
    const double paused = window.Game().TimeLeft();
    QTest::qWait(300);
    QCOMPARE(window.Game().TimeLeft(), paused);

    QString end;
    OnNextModal([&end](QWidget *modal) {
        end = modal->objectName() + QLatin1Char(' ') + qobject_cast<QMessageBox *>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    window.Key(Qt::Key_F3);
    QTRY_VERIFY_WITH_TIMEOUT(!end.isEmpty(), 20000);
    QCOMPARE(end, QStringLiteral("ReplayOverBox Koniec powtórki!\n\nZdobyte punkty: %1\nPoziom: Średniozaawansowany")
                      .arg(result.Points));
    QVERIFY(!window.form.IsReplaying());
    QCOMPARE(window.form.windowTitle(), QStringLiteral("Zembliki"));
    QCOMPARE(window.Game().State(), gsIdle);
    QCOMPARE(ReadAll(TScoreStore().Path()), fileBefore);
}

// A result that did not make its level's ten opens no window; one that could
// not be saved is told in a plain box, in the game's words.
void TestScoresFlow::afterTheBoxOnlyWhatMatters_data()
{
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("said");
    QTest::newRow("out of the table") << false << QString();
    QTest::newRow("out of the table, and earlier ones not saved")
        << true
        << "Nie udało się zapisać wyniku: brak miejsca na dysku. Gra zachowa wynik do zamknięcia i spróbuje zapisać go "
           "ponownie.";
}

void TestScoresFlow::afterTheBoxOnlyWhatMatters()
{
    QFETCH(bool, failed);
    QFETCH(QString, said);
    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    TRecordOutcome outcome;
    if (failed)
        outcome.Report.Failed = {TScoreProblem::spWrite, ENOSPC, QStringLiteral("/dom")};
    QString shown;
    const QPointer<QTimer> watch = OnNextModal([&](QWidget *modal) {
        shown = modal->objectName() + QLatin1Char(' ') + qobject_cast<QMessageBox *>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    emit window.form.Scores().Recorded(outcome);
    QTest::qWait(200);
    delete watch.data();
    QCOMPARE(shown, failed ? QStringLiteral("SaveFailedBox ") + said : QString());
}

// When the result cannot be saved: the best scores window after the box
// says why; closing the game tries once more, and what still cannot be
// saved is told, naming the folder; once the way is clear, closing saves it.
void TestScoresFlow::unsavedResultsAreTriedAgainAtTheEnd_data()
{
    QTest::addColumn<bool>("clearedBeforeClosing");
    QTest::newRow("still blocked") << false;
    QTest::newRow("cleared") << true;
}

void TestScoresFlow::unsavedResultsAreTriedAgainAtTheEnd()
{
    QFETCH(bool, clearedBeforeClosing);
    const TPrivateScores scores;
    // A file where the game's folder should be.
    const QString share = qEnvironmentVariable("XDG_DATA_HOME");
    QVERIFY(QDir().mkpath(share));
    QFile blocker(share + QStringLiteral("/zembliki"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    TShownScores record;
    PlayToTheEnd(window.form, 0, PressReturn, [&](QWidget *modal) {
        record = ReadScoresWindow(modal);
        if (!clearedBeforeClosing)
            QVERIFY(QTest::qWaitForWindowExposed(modal) && modal->grab().save(QStringLiteral("scores-not-saved.png")));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QCOMPARE(record.StandingOut, QStringList{"1: -70"});
    QCOMPARE(record.Problem, QStringLiteral("Nie udało się zapisać wyniku: „%1” jest plikiem, a nie folderem. Gra "
                                            "zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.")
                                 .arg(blocker.fileName()));

    if (clearedBeforeClosing)
        QVERIFY(blocker.remove());
    QVERIFY(window.form.close());
    QString box;
    const QPointer<QTimer> watch = OnNextModal([&](QWidget *modal) {
        box = modal->objectName() + QLatin1Char(' ') + qobject_cast<QMessageBox *>(modal)->text();
        QVERIFY(QTest::qWaitForWindowExposed(modal) && modal->grab().save(QStringLiteral("scores-lost-at-exit.png")));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    const QString lost = window.form.SaveBeforeExit(true);
    delete watch.data();
    if (clearedBeforeClosing) {
        QVERIFY(lost.isEmpty());
        QVERIFY(box.isEmpty());
        QCOMPARE(Points(scores.Table()), QList<int>{-70});
        QVERIFY(scores.Exist());
    } else {
        const QString expected = QStringLiteral("Nie udało się zapisać wyników w folderze „%1”: „%2” jest plikiem, a "
                                                "nie folderem. Niezapisane wyniki zostaną utracone.")
                                     .arg(QFileInfo(TScoreStore().Path()).absolutePath(), blocker.fileName());
        QCOMPARE(lost, expected);
        QCOMPARE(box, QStringLiteral("LostScoresBox ") + expected);
    }
}

// A game left behind by a new game, a change of level or the window closing
// never ran out of time: nothing is recorded.
void TestScoresFlow::abandonedGamesRecordNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("new game") << "Nowa1";
    QTest::newRow("level change") << "LatwyPoziom";
    QTest::newRow("closing") << "Zakocz1";
}

void TestScoresFlow::abandonedGamesRecordNothing()
{
    QFETCH(QString, how);
    const TPrivateScores scores;
    {
        TWindow window;
        window.form.Nowa1Click();
        for (int tick = 1; tick <= 150; ++tick)
            window.form.Timer1Timer();
        QCOMPARE(window.Game().State(), gsRunning);
        window.Item(how.toLatin1())->trigger();
    }
    QVERIFY(!scores.Exist());
}

ZEMBLIKI_TEST_MAIN(TestScoresFlow)

#include "tst_scoresflow.moc"
