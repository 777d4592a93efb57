// The best scores on disk: where the file goes, what becomes of a damaged
// one, what happens when nothing can be written, and real copies of the game
// that save at once, are killed while saving, or hold the lock.

#include "scorefile.h"
#include "scorepoints.h"
#include "scorestore.h"
#include "scoretext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

TScore Result(int points, TGameLevel level = glIntermediate, std::optional<unsigned> seed = {})
{
    return {level, points, 1'797'410'727 + points, "Gracz " + std::to_string(points), seed};
}

QByteArray FileWith(const std::initializer_list<TScore> &scores)
{
    TScoreTable table;
    for (const TScore &score : scores)
        table.Add(score);
    return ScoreFile::Write(table);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in the folder but the file and its lock (with the locks Qt
// takes for a moment to clear a stale one, which a kill can leave too).
QStringList Others(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("scores.txt"));
    static const QRegularExpression locks(QStringLiteral("^scores\\.txt\\.lock(\\.rmlock)*$"));
    names.removeIf([](const QString &name) { return locks.match(name).hasMatch(); });
    return names;
}

// A recorder (tests/scores/recorder.cpp) started on the file.
std::unique_ptr<QProcess> StartRecorder(const QString &file, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(ZEMBLIKI_RECORDER));
    process->setArguments(QStringList{file} + arguments);
    process->start();
    return process;
}

} // namespace

class TestScoreStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fileLivesInTheXdgDataFolder();
    void nothingThereIsNoResultsAndNothingWritten();
    void recordingKeepsTheResultPrivately();
    void aResultOutOfTheTableWritesNothing();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void linkToAFileIsFollowedAndStaysALink();
    void cannotWriteKeepsTheResultForTheRun_data();
    void cannotWriteKeepsTheResultForTheRun();

    void lockOfAKilledCopyIsTakenOver();
    void lockOfARunningCopyIsWaitedFor();
    void lockLeftEmpty_data();
    void lockLeftEmpty();
    void copiesSavingAtOnceLoseNothing();
    void copyKilledWhileSavingLeavesAWholeFile();

    void scoresCommand_data();
    void scoresCommand();

private:
    std::unique_ptr<QTemporaryDir> FHome;
    QString FFolder;
    QString FFile;
};

void TestScoreStore::init()
{
    FHome = std::make_unique<QTemporaryDir>();
    QVERIFY(FHome->isValid());
    qputenv("XDG_DATA_HOME", FHome->path().toUtf8());
    FFolder = FHome->filePath(QStringLiteral("zembliki"));
    FFile = FFolder + QStringLiteral("/scores.txt");
}

void TestScoreStore::fileLivesInTheXdgDataFolder()
{
    QCOMPARE(TScoreStore().Path(), FFile);
    QCOMPARE(TScoreStore().LockPath(), FFile + QStringLiteral(".lock"));
    // A relative XDG_DATA_HOME is no XDG_DATA_HOME at all.
    qputenv("XDG_DATA_HOME", "relative/share");
    QCOMPARE(TScoreStore::DefaultPath(), QDir::homePath() + QStringLiteral("/.local/share/zembliki/scores.txt"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(TScoreStore::DefaultPath(), QDir::homePath() + QStringLiteral("/.local/share/zembliki/scores.txt"));
}

void TestScoreStore::nothingThereIsNoResultsAndNothingWritten()
{
    const TScoreReport report = TScoreStore().Load();
    QVERIFY(report.Table.IsEmpty());
    QVERIFY(report.Problem.isEmpty());
    QVERIFY(!QFileInfo::exists(FFolder));
}

void TestScoreStore::recordingKeepsTheResultPrivately()
{
    TScoreStore store;
    const TScoreReport report = store.Record(Result(120, glExpert, 7U));
    QVERIFY2(report.Problem.isEmpty(), qPrintable(report.Problem));
    QCOMPARE(Points(report.Table), QList<int>{120});
    QCOMPARE(ReadAll(FFile), FileWith({Result(120, glExpert, 7U)}));
    // The folder is the player's alone, as the XDG rules ask; the lock is gone.
    struct stat folder = {};
    QCOMPARE(::stat(QFile::encodeName(FFolder).constData(), &folder), 0);
    QCOMPARE(folder.st_mode & 0777, 0700U);
    QVERIFY(Others(FFolder).isEmpty());

    // Another copy of the game sees it, and adds to it.
    TScoreStore other;
    QCOMPARE(Points(other.Load().Table), QList<int>{120});
    QVERIFY(other.Record(Result(80, glExpert)).Problem.isEmpty());
    QCOMPARE(Points(store.Load().Table), (QList<int>{120, 80}));
}

void TestScoreStore::aResultOutOfTheTableWritesNothing()
{
    TScoreStore store;
    for (int points = 100; points < 110; ++points)
        store.Record(Result(points));
    const QByteArray full = ReadAll(FFile);
    const QDateTime written = QFileInfo(FFile).lastModified();
    QTest::qWait(20);
    const TScoreReport report = store.Record(Result(5));
    QVERIFY(report.Problem.isEmpty());
    QCOMPARE(ReadAll(FFile), full);
    QCOMPARE(QFileInfo(FFile).lastModified(), written);
}

// The file's valid results are kept and shown with one line on what is
// wrong; reading changes nothing. The next save puts the damaged file beside
// under a new name, byte for byte, before the new table takes its place.
void TestScoreStore::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QList<int>>("kept");

    const QByteArray good = FileWith({Result(300), Result(50, glBeginner)});
    QTest::newRow("cut short") << "file" << good.left(good.size() - 10) << "uszkodzony (wiersz 3)" << QList<int>{50};
    QTest::newRow("random bytes") << "file" << QByteArray::fromHex("00ff13fe7f8081c3") << "brak wiersza z wersją"
                                  << QList<int>{};
    QTest::newRow("a newer version") << "file" << QByteArray(good).replace("scores 1", "scores 3") << "nowsza wersja"
                                     << QList<int>{50, 300};
    QTest::newRow("many megabytes") << "file" << good + QByteArray(20 * 1024 * 1024, 'x') << "za duży"
                                    << QList<int>{50, 300};
    QTest::newRow("a folder") << "folder" << QByteArray() << "jest folder" << QList<int>{};
    QTest::newRow("a link that leads nowhere")
        << "dangling" << QByteArray() << "dowiązanie prowadzące donikąd" << QList<int>{};
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "nie jest zwykłym plikiem" << QList<int>{};
}

void TestScoreStore::damagedFileIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(QList<int>, kept);
    QVERIFY(QDir().mkpath(FFolder));
    const QByteArray path = QFile::encodeName(FFile);
    if (kind == QLatin1String("file"))
        QVERIFY(WriteAll(FFile, bytes));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(FFile + QStringLiteral("/inside")));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(FHome->filePath(QStringLiteral("gone")), FFile));
    else
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);

    TScoreStore store;
    const TScoreReport read = store.Load();
    QVERIFY2(read.Problem.contains(said), qPrintable(read.Problem));
    QCOMPARE(Points(read.Table), kept);
    QVERIFY(Others(FFolder).isEmpty());

    const TScoreReport saved = store.Record(Result(200, glExpert));
    QVERIFY2(saved.Problem.contains(QStringLiteral("zachowano go jako „scores.txt.damaged-")),
             qPrintable(saved.Problem));
    const QStringList aside = Others(FFolder);
    QCOMPARE(aside.size(), 1);
    QVERIFY(saved.Problem.contains(aside.first()));
    const QString asidePath = FFolder + QLatin1Char('/') + aside.first();
    if (kind == QLatin1String("file"))
        QCOMPARE(ReadAll(asidePath), bytes);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(asidePath + QStringLiteral("/inside")).isDir());
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFileInfo(asidePath).isSymLink());

    QList<int> now = kept;
    now.append(200);
    QCOMPARE(Points(saved.Table), now);
    const ScoreFile::TContents written = ScoreFile::Read(ReadAll(FFile));
    QCOMPARE(written.Damage, ScoreFile::dmNone);
    QCOMPARE(Points(written.Table), now);
    // Until the next save, the window still says where the damaged file went.
    QCOMPARE(store.Load().Problem, saved.Problem);
}

void TestScoreStore::linkToAFileIsFollowedAndStaysALink()
{
    QVERIFY(QDir().mkpath(FFolder));
    const QString target = FHome->filePath(QStringLiteral("elsewhere.txt"));
    QVERIFY(WriteAll(target, FileWith({Result(10)})));
    QVERIFY(QFile::link(target, FFile));

    TScoreStore store;
    QVERIFY(store.Record(Result(20)).Problem.isEmpty());
    QVERIFY(QFileInfo(FFile).isSymLink());
    QCOMPARE(ReadAll(target), FileWith({Result(10), Result(20)}));
}

// Nothing can be written: the game goes on, the result stays for the rest of
// the run and is shown with the reason, the old file is untouched, and the
// next save that can be made saves it too. As root no permission stops
// anything, so a file stands where a folder should be.
void TestScoreStore::cannotWriteKeepsTheResultForTheRun_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("the data folder is a file") << "share";
    QTest::newRow("the game's folder is a file") << "zembliki";
}

void TestScoreStore::cannotWriteKeepsTheResultForTheRun()
{
    QFETCH(QString, blocked);
    const QString share = FHome->filePath(QStringLiteral("share"));
    qputenv("XDG_DATA_HOME", share.toUtf8());
    const QString file = share + QStringLiteral("/zembliki/scores.txt");
    const QString blocker = blocked == QLatin1String("share") ? share : share + QStringLiteral("/zembliki");
    QVERIFY(QDir().mkpath(QFileInfo(blocker).absolutePath()));
    QVERIFY(WriteAll(blocker, "nie ruszać\n"));

    TScoreStore store;
    const TScoreReport failed = store.Record(Result(150));
    QCOMPARE(failed.Problem, QStringLiteral("Nie udało się zapisać wyniku: „%1” jest plikiem, a nie folderem. Gra "
                                            "pamięta go do zamknięcia.")
                                 .arg(blocker));
    QCOMPARE(Points(failed.Table), QList<int>{150});
    QCOMPARE(ReadAll(blocker), QByteArray("nie ruszać\n"));
    store.Record(Result(90));
    const TScoreReport later = store.Load();
    QCOMPARE(Points(later.Table), (QList<int>{150, 90}));
    QVERIFY(later.Problem.startsWith(QStringLiteral("Nie udało się zapisać wyniku")));

    // Once the way is clear, the next save takes them all.
    QVERIFY(QFile::remove(blocker));
    const TScoreReport saved = store.Record(Result(40));
    QVERIFY(saved.Problem.isEmpty());
    QCOMPARE(ReadAll(file), FileWith({Result(150), Result(90), Result(40)}));
    QVERIFY(store.Load().Problem.isEmpty());
}

void TestScoreStore::lockOfAKilledCopyIsTakenOver()
{
    QVERIFY(QDir().mkpath(FFolder));
    const auto holder = StartRecorder(FFile, {QStringLiteral("hold")});
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readAll(), QByteArray("locked\n"));
    ::kill(pid_t(holder->processId()), SIGKILL);
    QVERIFY(holder->waitForFinished(10000));
    QVERIFY(QFileInfo::exists(FFile + QStringLiteral(".lock")));

    // No wait at all: a lock whose owner is gone is no lock.
    TScoreStore store;
    store.SetLockWait(std::chrono::milliseconds(0));
    const TScoreReport report = store.Record(Result(60));
    QVERIFY2(report.Problem.isEmpty(), qPrintable(report.Problem));
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
}

void TestScoreStore::lockOfARunningCopyIsWaitedFor()
{
    QVERIFY(QDir().mkpath(FFolder));
    const auto holder = StartRecorder(FFile, {QStringLiteral("hold")});
    QVERIFY(holder->waitForReadyRead(10000));

    TScoreStore store;
    store.SetLockWait(std::chrono::milliseconds(0));
    const TScoreReport report = store.Record(Result(60));
    QCOMPARE(report.Problem, QStringLiteral("Nie udało się zapisać wyniku: plik wyników zajmuje inna uruchomiona "
                                            "kopia gry. Gra pamięta go do zamknięcia."));
    QCOMPARE(Points(report.Table), QList<int>{60});
    QVERIFY(!QFileInfo::exists(FFile));

    // Once the other copy has finished, the result goes in with the next one.
    holder->kill();
    QVERIFY(holder->waitForFinished(10000));
    QVERIFY(store.Record(Result(30)).Problem.isEmpty());
    QCOMPARE(ReadAll(FFile), FileWith({Result(60), Result(30)}));
}

// A copy killed between creating the lock file and writing its name into it
// leaves the file empty. Once it is a second old, nobody is coming back to
// write it; younger, it may be a copy taking the lock this very moment.
void TestScoreStore::lockLeftEmpty_data()
{
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("left by a killed copy") << 5 << true;
    QTest::newRow("just being taken") << 0 << false;
}

void TestScoreStore::lockLeftEmpty()
{
    QFETCH(int, ageSeconds);
    QFETCH(bool, takenOver);
    QVERIFY(QDir().mkpath(FFolder));
    QFile lock(FFile + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    lock.close();

    TScoreStore store;
    store.SetLockWait(std::chrono::milliseconds(0));
    const TScoreReport report = store.Record(Result(60));
    QCOMPARE(report.Problem.isEmpty(), takenOver);
    QCOMPARE(QFileInfo::exists(FFile), takenOver);
}

// Copies of the game that all end games at the same moment: the file ends up
// holding the best ten of every level of all they recorded. The results
// interleave, so that a lost one would be missed from the table.
void TestScoreStore::copiesSavingAtOnceLoseNothing()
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
        recorded += int(all.size());
        QVERIFY(Others(FFolder).isEmpty());
    }
    qInfo("%d rounds of %d copies at once, %d results recorded, %d lost", Rounds, Copies, recorded, lost);
}

// A copy killed at any moment of its saves leaves the file whole: the old
// table or the new one, never half of either, never empty. The results only
// ever grow in number, and whatever a kill leaves behind, the next save
// clears away.
void TestScoreStore::copyKilledWhileSavingLeavesAWholeFile()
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
    // A save that a kill cut short, as QSaveFile leaves it between naming
    // the new file and renaming it over the old one.
    QVERIFY(WriteAll(FFile + QStringLiteral(".aB3xY9"), ScoreFile::Write(TScoreTable())));
    const TScoreReport after = TScoreStore().Record(Result(5));
    QVERIFY2(after.Problem.isEmpty(), qPrintable(after.Problem));
    QVERIFY2(Others(FFolder).isEmpty(), qPrintable(Others(FFolder).join(QLatin1Char(' '))));
}

// zembliki --scores: the three tables in the window's words, and a line on
// stderr for a file that is damaged; never a crash, no display needed.
void TestScoreStore::scoresCommand_data()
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
    for (int i = 0; i < 40; ++i)
        full.Add(Result(i * 10, TGameLevel(i % 3)));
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

void TestScoreStore::scoresCommand()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, complaint);
    if (!file.isNull()) {
        QVERIFY(QDir().mkpath(FFolder));
        QVERIFY(WriteAll(FFile, file));
    }
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(ZEMBLIKI_PROGRAM), {QStringLiteral("--scores")});
    QVERIFY(game.waitForFinished(10000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(game.readAllStandardOutput()), expected);
    const QString stderrText = QString::fromUtf8(game.readAllStandardError());
    if (complaint.isEmpty()) {
        QCOMPARE(stderrText, QString());
    } else {
        QCOMPARE(stderrText.count(QLatin1Char('\n')), 1);
        QVERIFY2(stderrText.startsWith(QStringLiteral("zembliki: %1: ").arg(FFile)), qPrintable(stderrText));
        QVERIFY2(stderrText.contains(complaint), qPrintable(stderrText));
    }
    // Reading changes nothing.
    if (!file.isNull())
        QCOMPARE(ReadAll(FFile), file);
}

QTEST_GUILESS_MAIN(TestScoreStore)
#include "tst_scorestore.moc"
