// The best scores on disk, in one process: where the file goes, what becomes
// of a damaged one, what stands at the lock's place, the player's own files
// beside it, and what happens when nothing can be written. Real copies of the
// game at once are in tst_scorecopies.

#include "scorefile.h"
#include "scorefolder.h"
#include "scorelock.h"
#include "scorepoints.h"
#include "scorestore.h"
#include "scoretext.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

Q_DECLARE_METATYPE(TDiskProblem::TStep)

namespace {

// Sets when a file last changed, to the millisecond.
bool SetChanged(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

bool MakeEmptyFile(const QString &path, int ageSeconds)
{
    return QFile(path).open(QIODevice::WriteOnly)
           && SetChanged(path, QDateTime::currentDateTime().addSecs(-ageSeconds));
}

} // namespace

class TestScoreStore : public TScoresTest
{
    Q_OBJECT

private slots:
    void init();

    void fileLivesInTheXdgDataFolder();
    void nothingThereIsNoResultsAndNothingWritten();
    void recordingKeepsTheResultPrivately();
    void aResultOutOfTheTableWritesNothing();
    void equalPointsKeepTheOrderTheyCameIn();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void aLongFileIsKeptAsideWhole();
    void linkToAFileIsFollowedAndStaysALink();
    void thePlayersOwnFilesBesideItStay();
    void aRecordedResultTakesANewName();
    void cannotWriteKeepsTheResultForTheRun_data();
    void cannotWriteKeepsTheResultForTheRun();

    void lockLeftEmpty_data();
    void lockLeftEmpty();
    void foreignObjectAtTheLocksPlace_data();
    void foreignObjectAtTheLocksPlace();
    void lockOfAHungCopyIsTakenOver();
    void aCopyThatLostTheLockWritesNothing();

    void problemsInTheGamesWords_data();
    void problemsInTheGamesWords();
};

void TestScoreStore::init()
{
    MakeDataHome();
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
    QCOMPARE(report.Read.Kind, DiskFile::fkMissing);
    QVERIFY(ScoreText::Problem(report).isEmpty());
    QVERIFY(!QFileInfo::exists(FFolder));
}

void TestScoreStore::recordingKeepsTheResultPrivately()
{
    TScoreStore store;
    const TRecordOutcome outcome = store.Record(Result(120, glExpert, 7U));
    QVERIFY(!outcome.Report.LastSave.Failed);
    QVERIFY(!outcome.Report.Unsaved);
    QCOMPARE(Points(outcome.Report.Table), QList<int>{120});
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Result->Recorded, std::uint64_t(1));
    QCOMPARE(outcome.Place, 1);
    QCOMPARE(ReadAll(FFile), FileWith({Result(120, glExpert, 7U)}));
    // The folder is the player's alone, as the XDG rules ask; the lock is gone.
    struct stat folder = {};
    QCOMPARE(::stat(QFile::encodeName(FFolder).constData(), &folder), 0);
    QCOMPARE(folder.st_mode & 0777, 0700U);
    QVERIFY(Others(FFolder).isEmpty());
    QVERIFY(!QFileInfo::exists(store.LockPath()));

    // Another copy of the game sees it, and adds to it.
    TScoreStore other;
    QCOMPARE(Points(other.Load().Table), QList<int>{120});
    const TRecordOutcome second = other.Record(Result(80, glExpert));
    QCOMPARE(second.Place, 2);
    QCOMPARE(second.Result->Recorded, std::uint64_t(2));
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
    const TRecordOutcome outcome = store.Record(Result(5));
    QVERIFY(!outcome.Report.LastSave.Failed);
    QVERIFY(!outcome.Result);
    QCOMPARE(ReadAll(FFile), full);
    QCOMPARE(QFileInfo(FFile).lastModified(), written);
}

// A game recorded after another of equal points stands below it, even when
// the clock was set back between them; a later one never pushes an earlier
// one out of a full level.
void TestScoreStore::equalPointsKeepTheOrderTheyCameIn()
{
    TScoreStore store;
    for (int i = 0; i < 10; ++i) {
        TScore score = Result(50);
        score.EndedAt = 1'800'000'000 + i;
        score.Player = "gracz " + std::to_string(i);
        store.Record(score);
    }
    TScore earlierByTheClock = Result(50);
    earlierByTheClock.EndedAt = 1'000'000'000;
    earlierByTheClock.Player = "z cofniętym zegarem";
    const TRecordOutcome outcome = store.Record(earlierByTheClock);
    QVERIFY(!outcome.Result);
    const TScoreReport report = store.Load();
    const std::vector<TScore> &level = report.Table.Level(glIntermediate);
    QCOMPARE(level.size(), size_t(10));
    QCOMPARE(level.front().Player, std::string("gracz 0"));
    QCOMPARE(level.back().Player, std::string("gracz 9"));
}

// The file's valid results are kept and shown with one line on what is
// wrong; reading changes nothing. The next save keeps the damaged file beside
// under a new name, byte for byte, before the new table, in the current
// version, takes its place: also when the new result changes nothing.
void TestScoreStore::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("added");
    QTest::addColumn<QList<int>>("kept");

    const QByteArray good = FileWith({Result(300), Result(50, glBeginner)});
    QTest::newRow("cut short") << "file" << good.left(good.size() - 10) << 200 << QList<int>{50, 200};
    QTest::newRow("random bytes") << "file" << QByteArray::fromHex("00ff13fe7f8081c3") << 200 << QList<int>{200};
    QTest::newRow("a newer version") << "file" << QByteArray(good).replace("scores 2", "scores 3") << 200
                                     << QList<int>{50, 300, 200};
    QByteArray full = "zembliki-scores 3\n";
    for (int i = 1; i <= 10; ++i)
        full += QByteArray::number(i) + "\texpert\t900\t2026-12-16T08:45:27Z\t-\tmistrz\n";
    QTest::newRow("a newer version, full, the new result out of it")
        << "file" << full << 200 << QList<int>{900, 900, 900, 900, 900, 900, 900, 900, 900, 900};
    QTest::newRow("many megabytes") << "file" << good + QByteArray(20 * 1024 * 1024, 'x') << 200
                                    << QList<int>{50, 300, 200};
    QTest::newRow("a folder") << "folder" << QByteArray() << 200 << QList<int>{200};
    QTest::newRow("a link that leads nowhere") << "dangling" << QByteArray() << 200 << QList<int>{200};
    QTest::newRow("a pipe") << "pipe" << QByteArray() << 200 << QList<int>{200};
}

void TestScoreStore::damagedFileIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, added);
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
    QVERIFY(read.Read.IsDamaged());
    QVERIFY(!ScoreText::Problem(read).isEmpty());
    QVERIFY(Others(FFolder).isEmpty());

    const TRecordOutcome saved = store.Record(Result(added, glExpert));
    QVERIFY(!saved.Report.LastSave.Failed);
    QCOMPARE(saved.Report.LastSave.Damage.Kind, read.Read.Kind);
    const QStringList aside = Others(FFolder);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(aside.first().startsWith(QStringLiteral("scores.txt.damaged-")), qPrintable(aside.first()));
    QCOMPARE(QFileInfo(saved.Report.LastSave.KeptAside).fileName(), aside.first());
    const QString asidePath = FFolder + QLatin1Char('/') + aside.first();
    if (kind == QLatin1String("file"))
        QCOMPARE(ReadAll(asidePath), bytes);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(asidePath + QStringLiteral("/inside")).isDir());
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFileInfo(asidePath).isSymLink());

    QCOMPARE(Points(saved.Report.Table), kept);
    const ScoreFile::TContents written = ScoreFile::Read(ReadAll(FFile));
    QCOMPARE(written.Damage, ScoreFile::dmNone);
    QVERIFY(ReadAll(FFile).startsWith(ScoreFile::VersionLine));
    QCOMPARE(Points(written.Table), kept);
    // Until the next save, the window still says where the damaged file went.
    QCOMPARE(store.Load().LastSave.KeptAside, saved.Report.LastSave.KeptAside);
    QVERIFY(ScoreText::Problem(store.Load()).contains(aside.first()));
}

// Ten thousand results, written by hand or merged from many files: the best
// ten are shown, the best of all among them, and the whole file is kept
// aside before the table takes its place.
void TestScoreStore::aLongFileIsKeptAsideWhole()
{
    QVERIFY(QDir().mkpath(FFolder));
    QByteArray bytes = "zembliki-scores 2\n";
    for (int i = 0; i < 10'000; ++i)
        bytes += QByteArray::number(i + 1) + "\texpert\t" + QByteArray::number(i) + "\t2026-12-16T08:45:27Z\t-\tg\n";
    QVERIFY(WriteAll(FFile, bytes));
    TScoreStore store;
    QCOMPARE(store.Load().Table.Level(glExpert).front().Points, 9999);

    // Below the equal one the file took before it.
    const TRecordOutcome outcome = store.Record(Result(9995, glExpert));
    QCOMPARE(outcome.Place, 6);
    QCOMPARE(outcome.Result->Recorded, std::uint64_t(10'001));
    const QStringList aside = Others(FFolder);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(ReadAll(FFolder + QLatin1Char('/') + aside.first()), bytes);
    QCOMPARE(store.Load().Table.Level(glExpert).front().Points, 9999);
}

void TestScoreStore::linkToAFileIsFollowedAndStaysALink()
{
    QVERIFY(QDir().mkpath(FFolder));
    const QString target = FHome->filePath(QStringLiteral("elsewhere.txt"));
    QVERIFY(WriteAll(target, FileWith({Result(10)})));
    QVERIFY(QFile::link(target, FFile));

    TScoreStore store;
    QVERIFY(!store.Record(Result(20)).Report.LastSave.Failed);
    QVERIFY(QFileInfo(FFile).isSymLink());
    QCOMPARE(ReadAll(target), FileWith({Result(10), Result(20)}));
}

// Files a person keeps beside the scores are theirs: a save removes only
// what the game itself made, and only when it writes.
void TestScoreStore::thePlayersOwnFilesBesideItStay()
{
    QVERIFY(QDir().mkpath(FFolder));
    const QStringList own = {QStringLiteral("scores.txt.backup"), QStringLiteral("scores.txt.before"),
                             QStringLiteral("scores.txt.kopia1"), QStringLiteral("scores.txt.aB3xY9"),
                             QStringLiteral("scores.txt.zembliki-save-kopia")};
    for (const QString &name : own)
        QVERIFY(WriteAll(FFolder + QLatin1Char('/') + name, "moje\n"));
    // What a copy killed while saving left: the game's own kind of name.
    const QString unfinished = FFile + QStringLiteral(".zembliki-save-0123456789ab");
    QVERIFY(WriteAll(unfinished, "zembliki-scores 2\n"));

    TScoreStore store;
    for (int points = 10; points <= 100; points += 10)
        store.Record(Result(points));
    // A result that changes nothing writes nothing, and clears nothing.
    QVERIFY(WriteAll(unfinished, "zembliki-scores 2\n"));
    store.Record(Result(1));
    QVERIFY(QFileInfo::exists(unfinished));
    store.Record(Result(1000));
    QVERIFY(!QFileInfo::exists(unfinished));
    QStringList expected = own;
    expected.sort();
    QCOMPARE(Others(FFolder), expected);
    for (const QString &name : own)
        QCOMPARE(ReadAll(FFolder + QLatin1Char('/') + name), QByteArray("moje\n"));
}

// A family that shares one account puts a name to a result after the game:
// the very result takes it, saved as a result is, though another is equal
// to it in every field.
void TestScoreStore::aRecordedResultTakesANewName()
{
    TScoreStore store;
    const TScore same = Result(300);
    const TRecordOutcome first = store.Record(same);
    const TRecordOutcome second = store.Record(same);
    QCOMPARE(second.Place, 2);
    const TRecordOutcome renamed = store.Rename(*second.Result, QStringLiteral("  Ola\x1b[31m  "));
    QVERIFY(!renamed.Report.LastSave.Failed);
    QCOMPARE(renamed.Place, 2);
    QCOMPARE(renamed.Result->Player, std::string("Ola"));
    const TScoreReport report = TScoreStore().Load();
    const std::vector<TScore> &level = report.Table.Level(glIntermediate);
    QCOMPARE(level[0].Player, same.Player);
    QCOMPARE(level[1].Player, std::string("Ola"));
    QCOMPARE(level[1].Recorded, second.Result->Recorded);
    QVERIFY(first.Result->Recorded != second.Result->Recorded);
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
    const TRecordOutcome failed = store.Record(Result(150));
    QCOMPARE(failed.Report.LastSave.Failed, (TDiskProblem{TDiskProblem::dsMakeFolder, ENOTDIR, blocker}));
    QVERIFY(failed.Report.Unsaved);
    QCOMPARE(failed.Place, 1);
    QCOMPARE(failed.Result->Recorded, std::uint64_t(0));
    QCOMPARE(Points(failed.Report.Table), QList<int>{150});
    QCOMPARE(ReadAll(blocker), QByteArray("nie ruszać\n"));
    store.Record(Result(90));
    const TScoreReport later = store.Load();
    QCOMPARE(Points(later.Table), (QList<int>{150, 90}));
    QVERIFY(later.LastSave.Failed);

    // Once the way is clear, the next save takes them all.
    QVERIFY(QFile::remove(blocker));
    const TRecordOutcome saved = store.Record(Result(40));
    QVERIFY(!saved.Report.LastSave.Failed);
    QVERIFY(!saved.Report.Unsaved);
    QCOMPARE(ReadAll(file), FileWith({Result(150), Result(90), Result(40)}));
    QVERIFY(ScoreText::Problem(store.Load()).isEmpty());
}

// A copy killed between creating the lock file and writing its name into it
// leaves the file empty. Once it is a second old and nobody holds it, nobody
// is coming back to it; younger, it may be a copy taking the lock this very
// moment. Qt's own lock for clearing a stale lock, left empty by a copy killed
// while it cleared one, is no reason to wait either.
void TestScoreStore::lockLeftEmpty_data()
{
    QTest::addColumn<int>("lockAge");
    QTest::addColumn<int>("removalLockAge");
    QTest::addColumn<bool>("takenAtOnce");
    QTest::newRow("left by a killed copy") << 5 << -1 << true;
    QTest::newRow("just being taken") << 0 << -1 << false;
    QTest::newRow("left with Qt's lock for clearing it") << 5 << 5 << true;
}

void TestScoreStore::lockLeftEmpty()
{
    QFETCH(int, lockAge);
    QFETCH(int, removalLockAge);
    QFETCH(bool, takenAtOnce);
    QVERIFY(QDir().mkpath(FFolder));
    // Started before the locks' ages begin, however busy the machine.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(MakeEmptyFile(FFile + QStringLiteral(".lock"), lockAge));
    if (removalLockAge >= 0)
        QVERIFY(MakeEmptyFile(FFile + QStringLiteral(".lock.rmlock"), removalLockAge));

    TScoreStore store;
    const TRecordOutcome outcome = store.Record(Result(60));
    QVERIFY(!outcome.Report.LastSave.Failed);
    QVERIFY(QFileInfo::exists(FFile));
    // One just being taken is waited for until it is a second old; the
    // others not until a holder would count as hung (ten seconds).
    if (takenAtOnce)
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    else
        QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
}

// Whatever stands at the lock's place, the game never waits on it for ever,
// says what it found, and saves: what is no file is set aside like a
// damaged scores file.
void TestScoreStore::foreignObjectAtTheLocksPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("where");
    QTest::newRow("a pipe") << "pipe"
                            << ".lock";
    QTest::newRow("a folder") << "folder"
                              << ".lock";
    QTest::newRow("a link that leads nowhere") << "dangling"
                                               << ".lock";
    QTest::newRow("a link to a file") << "link"
                                      << ".lock";
    QTest::newRow("a folder as Qt's lock for clearing it") << "folder"
                                                           << ".lock.rmlock";
}

void TestScoreStore::foreignObjectAtTheLocksPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, where);
    QVERIFY(QDir().mkpath(FFolder));
    const QString path = FFile + where;
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(FHome->filePath(QStringLiteral("gone")), path));
    else
        QVERIFY(WriteAll(FHome->filePath(QStringLiteral("target")), "12\n")
                && QFile::link(FHome->filePath(QStringLiteral("target")), path));

    TScoreStore store;
    const TRecordOutcome outcome = store.Record(Result(60));
    QVERIFY(!outcome.Report.LastSave.Failed);
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
    const QString aside = outcome.Report.LastSave.LockSetAside;
    QVERIFY2(QFileInfo(aside).fileName().startsWith(QFileInfo(path).fileName() + QStringLiteral(".damaged-")),
             qPrintable(aside));
    QVERIFY(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink());
    QVERIFY(ScoreText::Problem(outcome.Report).contains(QFileInfo(aside).fileName()));
    QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
}

// A copy that holds the lock far longer than any save takes hangs (stopped,
// or stuck): it is taken over. Until then, it is waited for.
void TestScoreStore::lockOfAHungCopyIsTakenOver()
{
    QVERIFY(QDir().mkpath(FFolder));
    TScoreLock hung(FFile);
    QVERIFY(!hung.Take({}));
    // A lock's age is read from its file's time. The kernel wrote that from a
    // clock that runs up to a tick behind, before this clock started: stamped
    // anew to the millisecond once it has, the lock is never older than the
    // clock says.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(SetChanged(TScoreLock::PathFor(FFile), QDateTime::currentDateTimeUtc()));

    TScoreStore store;
    store.SetHungAfter(std::chrono::milliseconds(300));
    const TRecordOutcome outcome = store.Record(Result(60));
    QVERIFY(!outcome.Report.LastSave.Failed);
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
    QVERIFY(!hung.IsStillHeld());
}

// A copy that hung while it saved finds, when it wakes, that another took
// the lock over: it writes nothing over that one's table, and says so.
void TestScoreStore::aCopyThatLostTheLockWritesNothing()
{
    QVERIFY(QDir().mkpath(FFolder));
    QVERIFY(WriteAll(FFile, FileWith({Result(10)})));
    bool tookOver = false;
    const TDiskProblem problem = DiskFile::Replace(FFile, FileWith({Result(99)}), [&] {
        // Another copy takes the lock over at this very moment.
        tookOver = true;
        return false;
    });
    QVERIFY(tookOver);
    QCOMPARE(problem.Step, TDiskProblem::dsLockLost);
    QCOMPARE(ReadAll(FFile), FileWith({Result(10)}));
    QVERIFY(Others(FFolder).isEmpty());
}

// What the store reports, in the game's own words, the cause included;
// causes a player meets are the game's words, not the system's.
void TestScoreStore::problemsInTheGamesWords_data()
{
    QTest::addColumn<TDiskProblem::TStep>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("full") << TDiskProblem::dsWrite << ENOSPC
                          << "Nie udało się zapisać wyniku: brak miejsca na dysku. Gra pamięta go do zamknięcia.";
    QTest::newRow("read-only") << TDiskProblem::dsLock << EROFS
                               << "Nie udało się zapisać wyniku: dysk jest tylko do odczytu. Gra pamięta go do "
                                  "zamknięcia.";
    QTest::newRow("no permission for the lock")
        << TDiskProblem::dsLock << EACCES
        << "Nie udało się zapisać wyniku: brak uprawnień do zapisu w „/dom/gra”. Gra pamięta go do zamknięcia.";
    QTest::newRow("a file for a folder")
        << TDiskProblem::dsMakeFolder << ENOTDIR
        << "Nie udało się zapisać wyniku: „/dom/gra” jest plikiem, a nie folderem. Gra pamięta go do zamknięcia.";
    QTest::newRow("the data did not reach the disk")
        << TDiskProblem::dsFlush << EIO
        << "Nie udało się zapisać wyniku: zapis nie dotarł na dysk (błąd wejścia-wyjścia). Gra pamięta go do "
           "zamknięcia.";
    QTest::newRow("another copy") << TDiskProblem::dsLockBusy << 0
                                  << "Nie udało się zapisać wyniku: plik wyników zajmuje inna uruchomiona kopia gry. "
                                     "Gra pamięta go do zamknięcia.";
    QTest::newRow("too many links") << TDiskProblem::dsReplace << ELOOP
                                    << "Nie udało się zapisać wyniku: za dużo dowiązań („/dom/gra”). Gra pamięta go "
                                       "do zamknięcia.";
}

void TestScoreStore::problemsInTheGamesWords()
{
    QFETCH(TDiskProblem::TStep, step);
    QFETCH(int, error);
    QFETCH(QString, said);
    TScoreReport report;
    report.LastSave.Failed = {step, error, QStringLiteral("/dom/gra")};
    QCOMPARE(ScoreText::Problem(report), said);
}

QTEST_GUILESS_MAIN(TestScoreStore)
#include "tst_scorestore.moc"
