// The best scores saved by real copies of the game: many at once, on a slow
// disk, killed while saving, holding the lock, and ending on a disk that
// does not answer; and `zembliki --scores`, the program itself, reading
// them. A disk whose calls fail is tst_diskfaults'.

#include "recorderprocess.h"
#include "scorefile.h"
#include "scorefolder.h"
#include "scorepoints.h"
#include "scorestore.h"
#include "scoretext.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

Q_DECLARE_METATYPE(TScoreProblem::TKind)

class TestScoreCopies : public TScoresTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lockOfAKilledCopyIsTakenOver();
    void lockOfALiveCopyIsWaitedFor();
    void aPipeAtTheLocksPlaceHangsNothing();
    void copiesSavingAtOnceLoseNothing();
    void copiesOnASlowDiskNeverGiveUp();
    void copyKilledWhileSavingLeavesAWholeFile();
    void aStalledCopyIsWaitedForAndToldAsSuch();
    void theEndWaitsOneBoundAndNamesTheCause_data();
    void theEndWaitsOneBoundAndNamesTheCause();

    void scoresCommand_data();
    void scoresCommand();
    void coursesAreCheckedAndExported();
    void aCourseFileThatCannotBeWatchedIsTold_data();
    void aCourseFileThatCannotBeWatchedIsTold();
    void scoresCommandSaysEveryCauseInTheGamesWords_data();
    void scoresCommandSaysEveryCauseInTheGamesWords();
};

void TestScoreCopies::initTestCase()
{
    // run.sh installs it; without it, the disk's failures cannot be made.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(), "strace is not installed");
}

void TestScoreCopies::init()
{
    MakeDataHome();
}

void TestScoreCopies::lockOfAKilledCopyIsTakenOver()
{
    QVERIFY(QDir().mkpath(FFolder));
    const auto holder = StartRecorder(FFile, {QStringLiteral("hold")});
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readAll(), QByteArray("locked\n"));
    ::kill(pid_t(holder->processId()), SIGKILL);
    QVERIFY(holder->waitForFinished(10000));
    QVERIFY(QFileInfo::exists(FFile + QStringLiteral(".lock")));

    // No wait: a lock whose owner is gone is no lock.
    TScoreStore store;
    QElapsedTimer clock;
    clock.start();
    const TRecordOutcome outcome = store.Record(Result(60));
    QVERIFY(!outcome.Report.Failed);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
}

// A live copy that holds the lock is waited for until it lets go; the result
// is saved then.
void TestScoreCopies::lockOfALiveCopyIsWaitedFor()
{
    QVERIFY(QDir().mkpath(FFolder));
    const auto holder = StartRecorder(FFile, {QStringLiteral("hold")});
    QVERIFY(holder->waitForReadyRead(10000));
    const auto waiting = StartRecorder(FFile, {QStringLiteral("1:60")});
    QVERIFY(waiting->waitForStarted(10000));
    QVERIFY(!waiting->waitForFinished(2000));
    QVERIFY(!QFileInfo::exists(FFile));

    holder->kill();
    QVERIFY(holder->waitForFinished(10000));
    QVERIFY(waiting->waitForFinished(10000));
    QVERIFY2(waiting->exitCode() == 0, waiting->readAllStandardError().constData());
    QCOMPARE(Points(ScoreFile::Read(ReadAll(FFile)).Table), QList<int>{60});
}

// Opening a pipe with no writer waits for ever; the game never opens what
// stands at the lock's place before it knows it is a file.
void TestScoreCopies::aPipeAtTheLocksPlaceHangsNothing()
{
    QVERIFY(QDir().mkpath(FFolder));
    QCOMPARE(::mkfifo(QFile::encodeName(FFile + QStringLiteral(".lock")).constData(), 0600), 0);
    const auto recorder = StartRecorder(FFile, {QStringLiteral("1:60")});
    const bool ended = recorder->waitForFinished(10000);
    if (!ended)
        recorder->kill();
    QVERIFY2(ended, "the recorder hung on the pipe");
    QCOMPARE(recorder->exitCode(), 0);
    QCOMPARE(Points(ScoreFile::Read(ReadAll(FFile)).Table), QList<int>{60});
    const QStringList aside = Others(FFolder);
    QCOMPARE(aside.size(), 1);
    QVERIFY(aside.first().startsWith(QStringLiteral("scores.txt.lock.damaged-")));
}

// Copies of the game that all end games at the same moment: the file ends up
// holding the best ten of every level of all they recorded. The results
// interleave, so that a lost one would be missed from the table.
void TestScoreCopies::copiesSavingAtOnceLoseNothing()
{
    constexpr int Rounds = 12;
    constexpr int Copies = 8;
    constexpr int ResultsEach = 5;
    int recorded = 0;
    int lost = 0;
    for (int round = 0; round < Rounds; ++round) {
        QFile::remove(FFile);
        std::vector<std::unique_ptr<QProcess>> copies;
        QList<std::pair<int, int>> all; // level, points
        for (int copy = 0; copy < Copies; ++copy) {
            QStringList results;
            for (int i = 0; i < ResultsEach; ++i) {
                const int points = i * Copies + copy;
                const int level = (copy + i) % 3;
                results.append(QStringLiteral("%1:%2").arg(level).arg(points));
                all.append({level, points});
            }
            copies.push_back(StartRecorder(FFile, results));
        }
        for (const auto &copy : copies) {
            QVERIFY(copy->waitForFinished(120000));
            QVERIFY2(copy->exitCode() == 0, copy->readAllStandardError().constData());
        }

        const ScoreFile::TContents contents = ScoreFile::Read(ReadAll(FFile));
        QVERIFY(!contents.Damage);
        for (const TGameLevel level : AllLevels) {
            QList<int> expected;
            for (const auto &[resultLevel, points] : all)
                if (resultLevel == level)
                    expected.append(points);
            std::sort(expected.begin(), expected.end(), std::greater<>());
            expected = expected.mid(0, TScoreTable::PlacesPerLevel);
            QList<int> kept;
            for (const TScore &score : contents.Table.Level(level))
                kept.append(score.Points);
            for (const int points : expected)
                lost += kept.contains(points) ? 0 : 1;
            QCOMPARE(kept, expected);
        }
        QVERIFY(contents.LastRecorded <= std::uint64_t(Copies * ResultsEach));
        recorded += int(all.size());
        QVERIFY(Others(FFolder).isEmpty());
    }
    qInfo("%d rounds of %d copies at once, %d results recorded, %d lost", Rounds, Copies, recorded, lost);
}

// Sixteen copies end their games together on a disk where every flush takes
// a tenth of a second: the last waits for fifteen saves, seconds long, and
// none gives up while the others make progress.
void TestScoreCopies::copiesOnASlowDiskNeverGiveUp()
{
    constexpr int Copies = 16;
    const QStringList slowDisk = {QStringLiteral("-e"), QStringLiteral("inject=fsync,fdatasync:delay_exit=100000")};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < Copies; ++copy)
        copies.push_back(StartRecorder(FFile, {QStringLiteral("2:%1").arg(copy)}, slowDisk));
    for (const auto &copy : copies) {
        QVERIFY(copy->waitForFinished(120000));
        QVERIFY2(copy->exitCode() == 0, copy->readAllStandardError().constData());
    }
    const qint64 took = clock.elapsed();
    QCOMPARE(Points(ScoreFile::Read(ReadAll(FFile)).Table), (QList<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    qInfo("%d copies on a disk whose every flush takes 100 ms: all saved, the last after %lld ms", Copies, took);
}

// A copy killed at any moment of its saves leaves the file whole: the old
// table or the new one, never half of either, never empty. The results only
// ever grow in number. The new file has no name until it is complete, so a
// kill leaves nothing of it, or, in the instant between Qt's naming it and
// renaming it, a whole copy of the new table, which harms nothing and which
// the game does not remove: a name of that form may be the player's.
void TestScoreCopies::copyKilledWhileSavingLeavesAWholeFile()
{
    constexpr int Kills = 60;
    QVERIFY(QDir().mkpath(FFolder));
    int results = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const auto writer = StartRecorder(FFile, {QStringLiteral("forever")});
        QVERIFY(writer->waitForReadyRead(30000));
        QTest::qSleep(int(QRandomGenerator::global()->bounded(0, 30)));
        ::kill(pid_t(writer->processId()), SIGKILL);
        QVERIFY(writer->waitForFinished(10000));

        const QByteArray bytes = ReadAll(FFile);
        const ScoreFile::TContents contents = ScoreFile::Read(bytes);
        QVERIFY2(!contents.Damage, bytes.constData());
        const int now = int(Points(contents.Table).size());
        QVERIFY2(now >= results, bytes.constData());
        results = now;
    }
    qInfo("%d writers killed at random moments: the file read whole every time, %d results at the end", Kills, results);
    QVERIFY(results > 0);
    for (const QString &left : Others(FFolder))
        QVERIFY2(!ScoreFile::Read(ReadAll(FFolder + QLatin1Char('/') + left)).Damage, qPrintable(left));
}

// A copy whose save the disk holds up keeps the lock all the while; the
// others wait for it as long as a save may wait, say that another copy has
// the file, and save with their next save, losing nothing.
void TestScoreCopies::aStalledCopyIsWaitedForAndToldAsSuch()
{
    QVERIFY(QDir().mkpath(FFolder));
    const auto stalled = StartRecorder(FFile, {QStringLiteral("2:500")},
                                       {QStringLiteral("-e"), QStringLiteral("inject=fdatasync:delay_enter=3000000")});
    // Until it holds the lock.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(FFile + QStringLiteral(".lock")), 10000);
    QTest::qWait(300);
    std::vector<std::unique_ptr<QProcess>> others;
    for (const QString &result : {QStringLiteral("2:400"), QStringLiteral("2:300")}) {
        others.push_back(StartRecorder(
            FFile, {QStringLiteral("lock-wait=500"), result, QStringLiteral("wait"), QStringLiteral("again")}));
        others.back()->setReadChannel(QProcess::StandardError);
    }
    QByteArray said;
    for (const auto &other : others) {
        QVERIFY(other->waitForReadyRead(10000));
        said += other->readAll();
    }
    QCOMPARE(said,
             QByteArray(2, 'x').replace(
                 "x", "Nie udało się zapisać wyniku: plik wyników zajmuje inna "
                      "uruchomiona kopia gry. Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.\n"));
    QVERIFY(stalled->waitForFinished(30000));
    QCOMPARE(stalled->exitCode(), 0);
    for (const auto &other : others) {
        other->write("\n");
        other->closeWriteChannel();
        QVERIFY(other->waitForFinished(30000));
        QVERIFY2(other->readAll().isEmpty(), "the second save failed too");
    }
    QCOMPARE(Points(ScoreFile::Read(ReadAll(FFile)).Table), (QList<int>{500, 400, 300}));
}

// As the game ends, the saves get one bound in all, and what could not be
// saved is told with its true cause: a copy that holds the lock is a busy
// file, a disk that does not answer a slow one.
void TestScoreCopies::theEndWaitsOneBoundAndNamesTheCause_data()
{
    QTest::addColumn<bool>("lockHeld");
    QTest::addColumn<TScoreProblem::TKind>("cause");
    QTest::newRow("another copy holds the lock") << true << TScoreProblem::spLockBusy;
    QTest::newRow("the disk does not answer") << false << TScoreProblem::spTooSlow;
}

void TestScoreCopies::theEndWaitsOneBoundAndNamesTheCause()
{
    QFETCH(bool, lockHeld);
    QFETCH(TScoreProblem::TKind, cause);
    constexpr int Bound = 2000;
    QVERIFY(QDir().mkpath(FFolder));
    std::unique_ptr<QProcess> holder;
    if (lockHeld) {
        holder = StartRecorder(FFile, {QStringLiteral("hold")});
        QVERIFY(holder->waitForReadyRead(10000));
    }
    const QStringList stalledDisk = {QStringLiteral("-e"), QStringLiteral("inject=fdatasync:delay_enter=6000000")};
    QElapsedTimer clock;
    clock.start();
    const auto ending = StartRecorder(FFile, {QStringLiteral("end"), QString::number(Bound), QStringLiteral("1:300")},
                                      lockHeld ? QStringList() : stalledDisk);
    // The program says it the moment before it ends; strace, when it runs
    // under it, stays until the call it holds up is done.
    ending->setReadChannel(QProcess::StandardError);
    QVERIFY(ending->waitForReadyRead(30000));
    const qint64 took = clock.elapsed();
    QVERIFY(ending->waitForFinished(30000));
    const QString said = QString::fromUtf8(ending->readAll());
    QCOMPARE(ending->exitCode(), 1);
    // The first line: strace may add one of its own as the process ends beside a call it holds up.
    QCOMPARE(said.section(QLatin1Char('\n'), 0, 0), ScoreText::LostAtExit(FFolder, {cause, 0, {}, 0}));
    qInfo("ended %lld ms after it started, with a bound of %d ms", took, Bound);
    QVERIFY2(took < Bound + 5000, qPrintable(QString::number(took)));
    if (holder)
        holder->kill();
}

// zembliki --scores: the three tables in the window's words, and a line on
// stderr for a file that is damaged; never a crash, no display needed.
void TestScoreCopies::scoresCommand_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("complaint");

    const QString none = QStringLiteral("  Brak wyników na tym poziomie.\n");
    const QString empty = QStringLiteral("Początkujący\n") + none + QStringLiteral("\nŚredniozaawansowany\n") + none
                          + QStringLiteral("\nEkspert\n") + none;
    QTest::newRow("no file") << QByteArray() << empty << QString();
    QTest::newRow("an empty file") << QByteArray("") << empty << QString();

    const QString date = ScoreText::Date(1'797'410'727 + 340);
    const QString expertTable = QStringLiteral("Ekspert\n"
                                               "  Miejsce  Punkty  Gracz      Data              Ziarno  Przebieg\n"
                                               "        1     340  Gracz 340  %1  42      brak\n"
                                               "        2     -10  Gracz -10  %2          brak\n")
                                    .arg(date, ScoreText::Date(1'797'410'727 - 10));
    const QString oneLevel = QStringLiteral("Początkujący\n") + none + QStringLiteral("\nŚredniozaawansowany\n") + none
                             + QStringLiteral("\n") + expertTable;
    const QByteArray expert = FileWith({Result(340, glExpert, 42U), Result(-10, glExpert)});
    QTest::newRow("one level") << expert << oneLevel << QString();
    QTest::newRow("damaged") << expert + "expert\tbroken\n"
                             << oneLevel << QStringLiteral("uszkodzony (wiersz 4); pokazano to, co dało się odczytać.");

    TScoreTable full;
    for (int i = 0; i < 40; ++i) {
        TScore score = Result(i * 10, TGameLevel(i % 3));
        score.Recorded = std::uint64_t(i + 1);
        full.Add(score);
    }
    QString fullText;
    for (const TGameLevel level : AllLevels) {
        fullText += (level == glBeginner ? QString() : QStringLiteral("\n")) + ScoreText::LevelName(level)
                    + QStringLiteral("\n  Miejsce  Punkty  Gracz      Data              Ziarno  Przebieg\n");
        for (int place = 1; place <= 10; ++place) {
            const TScore &score = full.Level(level)[place - 1];
            fullText += QStringLiteral("  %1  %2  %3  %4          brak\n")
                            .arg(place, 7)
                            .arg(score.Points, 6)
                            .arg(QString::fromStdString(score.Player), -9)
                            .arg(ScoreText::Date(score.EndedAt));
        }
    }
    QTest::newRow("a full table") << ScoreFile::Write(full) << fullText << QString();
}

namespace {

// The program with no display, its exit code, stdout and stderr.
struct TAnswer
{
    int ExitCode = -1;
    QString Out;
    QString Err;
};

TAnswer Answer(const QStringList &arguments)
{
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZEMBLIKI_PROGRAM), arguments);
    if (!game.waitForFinished(30000) || game.exitStatus() != QProcess::NormalExit)
        return {};
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

TAnswer ScoresCommand()
{
    return Answer({QStringLiteral("--scores")});
}

} // namespace

void TestScoreCopies::scoresCommand()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, complaint);
    if (!file.isNull()) {
        QVERIFY(QDir().mkpath(FFolder));
        QVERIFY(WriteAll(FFile, file));
    }
    const TAnswer answer = ScoresCommand();
    QCOMPARE(answer.ExitCode, 0);
    QCOMPARE(answer.Out, expected);
    if (complaint.isEmpty()) {
        QCOMPARE(answer.Err, QString());
    } else {
        QCOMPARE(answer.Err.count(QLatin1Char('\n')), 1);
        QVERIFY2(answer.Err.startsWith(QStringLiteral("zembliki: „%1”: ").arg(FFile)), qPrintable(answer.Err));
        QVERIFY2(answer.Err.contains(complaint), qPrintable(answer.Err));
    }
    // Reading changes nothing.
    if (!file.isNull())
        QCOMPARE(ReadAll(FFile), file);
}

// Each result says what its course says of it; --check-scores names the one
// its course contradicts and ends with 3; --export-course writes a result and
// its course as a course file, or says there is none.
void TestScoreCopies::coursesAreCheckedAndExported()
{
    const TScore agreeing = ResultWithCourse(glExpert, 3, "Ola");
    TScore mended = ResultWithCourse(glExpert, 11, "Kuba");
    mended.Points += 500;
    const TScore old = Result(-900, glExpert);
    QVERIFY(QDir().mkpath(FFolder));
    QVERIFY(WriteAll(FFile, FileWith({agreeing, mended, old})));

    const TAnswer scores = ScoresCommand();
    QCOMPARE(scores.ExitCode, 0);
    const QStringList lines = scores.Out.split(QLatin1Char('\n'));
    const qsizetype expert = lines.indexOf(QStringLiteral("Ekspert"));
    QVERIFY(expert >= 0);
    QVERIFY2(lines[expert + 2].endsWith(QStringLiteral("  niezgodny")), qPrintable(lines[expert + 2]));
    QVERIFY2(lines[expert + 3].endsWith(QStringLiteral("  zgodny")), qPrintable(lines[expert + 3]));
    QVERIFY2(lines[expert + 4].endsWith(QStringLiteral("  brak")), qPrintable(lines[expert + 4]));

    const TAnswer check = Answer({QStringLiteral("--check-scores")});
    QCOMPARE(check.ExitCode, 3);
    QCOMPARE(check.Out, QStringLiteral("Ekspert, miejsce 1 (Kuba, %1 pkt): przebieg gry daje %2 pkt.\n")
                            .arg(mended.Points)
                            .arg(mended.Points - 500));
    QCOMPARE(check.Err, QString());

    const TAnswer exported = Answer({QStringLiteral("--export-course"), QStringLiteral("expert:2")});
    QCOMPARE(exported.ExitCode, 0);
    const ScoreFile::TCourseFile file = ScoreFile::ReadCourseFile(exported.Out.toUtf8());
    QVERIFY(!file.Problem);
    QCOMPARE(file.Score.Course, agreeing.Course);
    QCOMPARE(file.Score.Points, agreeing.Points);
    const TAnswer none = Answer({QStringLiteral("--export-course"), QStringLiteral("expert:3")});
    QCOMPARE(none.ExitCode, 1);
    QCOMPARE(none.Out, QString());
    QCOMPARE(none.Err, QStringLiteral("zembliki: Na poziomie Ekspert na miejscu 3 nie ma wyniku z przebiegiem gry.\n"));

    QVERIFY(WriteAll(FFile, FileWith({agreeing, old})));
    const TAnswer agrees = Answer({QStringLiteral("--check-scores")});
    QCOMPARE(agrees.ExitCode, 0);
    QCOMPARE(agrees.Out, QStringLiteral("Przebiegi gier sprawdzone: 1, każdy daje swoje punkty.\n"));
}

// A course file from outside is a stranger's: whatever it holds, watching it
// says why it cannot be, in one line, and the game starts as ever; the
// scores file stays as it was.
void TestScoreCopies::aCourseFileThatCannotBeWatchedIsTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    const QByteArray whole = ScoreFile::WriteCourseFile(ResultWithCourse(glBeginner, 5));
    const QByteArray header = ScoreFile::CourseVersionLine;
    QTest::newRow("missing") << QByteArray() << "nie ma takiego pliku ani folderu";
    QTest::newRow("empty") << QByteArray("") << "to nie jest plik przebiegu gry";
    QTest::newRow("a scores file") << FileWith({Result(10)}) << "to nie jest plik przebiegu gry";
    QTest::newRow("a newer version") << QByteArray(whole).replace("course 1", "course 2")
                                     << "plik zapisała nowsza wersja gry";
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << "plik jest uszkodzony";
    QTest::newRow("garbled course") << QByteArray(whole).replace("\t-\tA", "\t-\tZ") << "plik jest uszkodzony";
    QTest::newRow("no course") << header + "\n1\texpert\t5\t2026-12-16T08:45:27Z\t-\t-\tJan\n"
                               << "wynik w pliku nie ma przebiegu gry";
    QTest::newRow("negative points and a bad date") << header + "\n1\texpert\t-5x\t2026-13-16T08:45:27Z\t-\tAQ\tJan\n"
                                                    << "plik jest uszkodzony";
    QTest::newRow("two results") << whole + whole.mid(header.size() + 1) << "plik jest uszkodzony";
    QTest::newRow("huge") << whole + QByteArray(64 * 1024, 'A') << "plik jest uszkodzony";
    QTest::newRow("a folder") << QByteArray("folder") << "to nie jest plik";
}

void TestScoreCopies::aCourseFileThatCannotBeWatchedIsTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QVERIFY(QDir().mkpath(FFolder));
    const QByteArray scores = FileWith({Result(10)});
    QVERIFY(WriteAll(FFile, scores));
    const QString course = FHome->filePath(QStringLiteral("obcy.zembliki"));
    if (bytes == "folder")
        QVERIFY(QDir().mkpath(course));
    else if (!bytes.isNull())
        QVERIFY(WriteAll(course, bytes));

    QProcess game;
    game.setReadChannel(QProcess::StandardError);
    game.start(QStringLiteral(ZEMBLIKI_PROGRAM), {course});
    QVERIFY(game.waitForReadyRead(30000));
    QTest::qWait(200);
    const QString said = QString::fromUtf8(game.readAll());
    game.kill();
    QVERIFY(game.state() == QProcess::NotRunning || game.waitForFinished(10000));
    // The first line: the offscreen platform may add one of its own.
    QCOMPARE(said.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("zembliki: „%1”: Nie można obejrzeć przebiegu gry: %2.").arg(course, why));
    QCOMPARE(ReadAll(FFile), scores);
}

// What no window foresees, in the game's words too: a socket where the file
// should be, and a folder whose name is longer than any the system takes.
void TestScoreCopies::scoresCommandSaysEveryCauseInTheGamesWords_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("a socket") << "socket"
                              << "W miejscu pliku wyników jest coś, co nie jest zwykłym plikiem.";
    QTest::newRow("a name too long") << "long"
                                     << "Nie można odczytać pliku wyników: za długa nazwa pliku lub ścieżka.";
}

void TestScoreCopies::scoresCommandSaysEveryCauseInTheGamesWords()
{
    QFETCH(QString, place);
    QFETCH(QString, complaint);
    if (place == QLatin1String("socket")) {
        QVERIFY(QDir().mkpath(FFolder));
        QVERIFY(MakeSocket(FFile));
        const TAnswer answer = ScoresCommand();
        QCOMPARE(answer.ExitCode, 0);
        QCOMPARE(answer.Err, QStringLiteral("zembliki: „%1”: %2\n").arg(FFile, complaint));
        return;
    }
    const QString home = FHome->filePath(QString(300, QLatin1Char('d')));
    qputenv("XDG_DATA_HOME", home.toUtf8());
    const TAnswer answer = ScoresCommand();
    QCOMPARE(answer.ExitCode, 0);
    QVERIFY2(answer.Err.endsWith(QStringLiteral("”: %1\n").arg(complaint)), qPrintable(answer.Err));
}

QTEST_GUILESS_MAIN(TestScoreCopies)
#include "tst_scorecopies.moc"
