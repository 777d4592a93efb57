// The best scores saved by real copies of the game: many at once, on a slow
// disk, killed while saving, holding the lock, and on a disk whose every
// call can fail (strace puts the failure in); and `zembliki --scores`, the
// program itself, reading them.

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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// A recorder (tests/scores/recorder.cpp) started on the file; under strace
// with `faults` (its -e options) where given.
std::unique_ptr<QProcess> StartRecorder(const QString &file, const QStringList &arguments,
                                        const QStringList &faults = {})
{
    auto process = std::make_unique<QProcess>();
    QStringList all = QStringList{file} + arguments;
    if (faults.isEmpty()) {
        process->setProgram(QStringLiteral(ZEMBLIKI_RECORDER));
    } else {
        process->setProgram(QStandardPaths::findExecutable(QStringLiteral("strace")));
        // Stopped only at the calls the faults name, so that the rest runs
        // at its own speed.
        all = QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("--seccomp-bpf"),
                          QStringLiteral("-o"), QStringLiteral("/dev/null")}
              + faults + QStringList{QStringLiteral(ZEMBLIKI_RECORDER)} + all;
        // The sanitizers' leak check cannot work under strace; the recorder
        // is checked for leaks where it runs on its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
        process->setProcessEnvironment(environment);
    }
    process->setArguments(all);
    process->start();
    return process;
}

} // namespace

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
    void aFailingDiskIsNoSuccess_data();
    void aFailingDiskIsNoSuccess();
    void keepingAsideMustWorkBeforeAnythingIsWritten();

    void scoresCommand_data();
    void scoresCommand();
    void scoresCommandLinesUpAnyName();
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
    QVERIFY(!outcome.Report.LastSave.Failed);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
}

// A live copy that holds the lock is waited for, however long, until it
// lets go; the result is saved then.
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
        QCOMPARE(contents.Damage, ScoreFile::dmNone);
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
    const QStringList slowDisk = {QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync"), QStringLiteral("-e"),
                                  QStringLiteral("inject=fsync,fdatasync:delay_exit=100000")};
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
// ever grow in number, and whatever a kill leaves behind of its own, the next
// save clears away.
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
        QVERIFY2(contents.Damage == ScoreFile::dmNone, bytes.constData());
        const int now = int(Points(contents.Table).size());
        QVERIFY2(now >= results, bytes.constData());
        results = now;
    }
    qInfo("%d writers killed at random moments: the file read whole every time, %d results at the end", Kills, results);
    QVERIFY(results > 0);
    // A save that a kill cut short, between naming the new file and renaming
    // it over the old one.
    QVERIFY(WriteAll(FFile + QStringLiteral(".zembliki-save-a1b2c3d4e5f6"), ScoreFile::Write(TScoreTable())));
    const TRecordOutcome after = TScoreStore().Record(Result(5000));
    QVERIFY(!after.Report.LastSave.Failed);
    QVERIFY2(Others(FFolder).isEmpty(), qPrintable(Others(FFolder).join(QLatin1Char(' '))));
}

// A disk that fails a flush, or the flush of the folder after the rename:
// the save is a failure, said as such, never a success; where the new file
// was not yet in place, the old one stays byte for byte, and no new file is
// left behind.
void TestScoreCopies::aFailingDiskIsNoSuccess_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("oldFileStays");
    QTest::addColumn<QString>("said");
    QTest::newRow("the data's flush: input/output error")
        << "inject=fdatasync:error=EIO:when=2" << true << "zapis nie dotarł na dysk (błąd wejścia-wyjścia)";
    QTest::newRow("the data's flush: no space")
        << "inject=fdatasync:error=ENOSPC:when=2" << true << "zapis nie dotarł na dysk (brak miejsca na dysku)";
    QTest::newRow("the rename") << "inject=rename,renameat,renameat2:error=EIO" << true << "błąd wejścia-wyjścia";
    QTest::newRow("the folder's flush") << "inject=fsync:error=EIO" << false
                                        << "zapis nie dotarł na dysk (błąd wejścia-wyjścia)";
}

void TestScoreCopies::aFailingDiskIsNoSuccess()
{
    QFETCH(QString, fault);
    QFETCH(bool, oldFileStays);
    QFETCH(QString, said);
    QVERIFY(QDir().mkpath(FFolder));
    const QByteArray before = FileWith({Result(10)});
    QVERIFY(WriteAll(FFile, before));

    // The first flush is the lock's, which Qt makes and does not check.
    const auto recorder = StartRecorder(FFile, {QStringLiteral("1:300")}, {QStringLiteral("-e"), fault});
    QVERIFY(recorder->waitForFinished(30000));
    const QString stderrText = QString::fromUtf8(recorder->readAllStandardError());
    QCOMPARE(recorder->exitCode(), 1);
    QVERIFY2(stderrText.contains(said), qPrintable(stderrText));
    if (oldFileStays)
        QCOMPARE(ReadAll(FFile), before);
    QVERIFY2(Others(FFolder).isEmpty(), qPrintable(Others(FFolder).join(QLatin1Char(' '))));
}

// A damaged file is kept aside before anything takes its place; where
// neither a second name nor a copy can be made, nothing is written, and the
// damaged file stays as it was.
void TestScoreCopies::keepingAsideMustWorkBeforeAnythingIsWritten()
{
    QVERIFY(QDir().mkpath(FFolder));
    const QByteArray damaged = FileWith({Result(10)}) + "to nie jest wynik\n";
    QVERIFY(WriteAll(FFile, damaged));
    // No second name, and the copy never reaches the disk (the copy's flush
    // is the first fsync of a save).
    const auto recorder = StartRecorder(FFile, {QStringLiteral("1:300")},
                                        {QStringLiteral("-e"), QStringLiteral("inject=link,linkat:error=EPERM"),
                                         QStringLiteral("-e"), QStringLiteral("inject=fsync:error=EIO:when=1")});
    QVERIFY(recorder->waitForFinished(30000));
    const QString stderrText = QString::fromUtf8(recorder->readAllStandardError());
    QCOMPARE(recorder->exitCode(), 1);
    QVERIFY2(stderrText.contains(QStringLiteral("nie można odłożyć uszkodzonego pliku wyników")),
             qPrintable(stderrText));
    QCOMPARE(ReadAll(FFile), damaged);
    QVERIFY2(Others(FFolder).isEmpty(), qPrintable(Others(FFolder).join(QLatin1Char(' '))));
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
                                               "  Miejsce  Punkty  Gracz      Data              Ziarno\n"
                                               "        1     340  Gracz 340  %1  42\n"
                                               "        2     -10  Gracz -10  %2\n")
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
                    + QStringLiteral("\n  Miejsce  Punkty  Gracz      Data              Ziarno\n");
        for (int place = 1; place <= 10; ++place) {
            const TScore &score = full.Level(level)[place - 1];
            fullText += QStringLiteral("  %1  %2  %3  %4\n")
                            .arg(place, 7)
                            .arg(score.Points, 6)
                            .arg(QString::fromStdString(score.Player), -9)
                            .arg(ScoreText::Date(score.EndedAt));
        }
    }
    QTest::newRow("a full table") << ScoreFile::Write(full) << fullText << QString();
}

namespace {

// `zembliki --scores` with no display, its stdout and stderr.
struct TAnswer
{
    int ExitCode = -1;
    QString Out;
    QString Err;
};

TAnswer ScoresCommand()
{
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZEMBLIKI_PROGRAM), {QStringLiteral("--scores")});
    if (!game.waitForFinished(10000) || game.exitStatus() != QProcess::NormalExit)
        return {};
    return {game.exitCode(), QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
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
        QVERIFY2(answer.Err.startsWith(QStringLiteral("zembliki: %1: ").arg(FFile)), qPrintable(answer.Err));
        QVERIFY2(answer.Err.contains(complaint), qPrintable(answer.Err));
    }
    // Reading changes nothing.
    if (!file.isNull())
        QCOMPARE(ReadAll(FFile), file);
}

// Wide letters take two columns of a terminal, combining marks none: every
// date starts in the same column, whatever the names hold. A name's marks
// of writing direction and its escape sequences never reach the terminal.
void TestScoreCopies::scoresCommandLinesUpAnyName()
{
    QVERIFY(QDir().mkpath(FFolder));
    const QStringList names = {
        QStringLiteral("Jan"),
        QStringLiteral("山田太郎さんと鈴木花子さん"),        // wide
        QStringLiteral("Zo\u0301e\u0308 Ka\u0300ro\u0301l"), // combining marks
        QStringLiteral("Ola \U0001F43F\U0001F332"),          // emoji
        QStringLiteral("\u202eAla\u202c i \u2067Ela"),       // writing direction
    };
    QByteArray file = "zembliki-scores 2\n";
    for (int i = 0; i < names.size(); ++i)
        file += QByteArray::number(i + 1) + "\texpert\t" + QByteArray::number(100 - i) + "\t2026-12-16T08:45:27Z\t-\t"
                + names[i].toUtf8() + "\n";
    QVERIFY(WriteAll(FFile, file));

    const TAnswer answer = ScoresCommand();
    QCOMPARE(answer.ExitCode, 0);
    const QStringList lines = answer.Out.split(QLatin1Char('\n'));
    const qsizetype table = lines.indexOf(QStringLiteral("Ekspert"));
    QVERIFY(table >= 0);
    QList<int> dateColumns;
    for (int row = 0; row < names.size(); ++row) {
        const QString line = lines[table + 2 + row];
        QVERIFY2(!line.contains(QChar(0x202e)) && !line.contains(QChar(0x2067)), qPrintable(line));
        const qsizetype at = line.indexOf(QRegularExpression(QStringLiteral("\\d\\d[.-]\\d\\d[.-]\\d")));
        QVERIFY2(at > 0, qPrintable(line));
        dateColumns.append(ScoreText::TerminalWidth(line.left(at)));
    }
    QCOMPARE(dateColumns, QList<int>(names.size(), dateColumns.first()));
}

QTEST_GUILESS_MAIN(TestScoreCopies)
#include "tst_scorecopies.moc"
