// The best scores on disk, in one process: where the file goes, what becomes
// of a damaged one, what stands at the lock's place, the player's own files
// beside it, the name typed last, and what happens when nothing can be
// written. Real copies of the game at once are in tst_scorecopies.

#include "player.h"
#include "scorefile.h"
#include "scorefolder.h"
#include "scorelock.h"
#include "scorepoints.h"
#include "scorestore.h"
#include "scoretext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TScoreProblem::TKind)

namespace {

// Makes what a test puts somewhere: a file with some bytes, a folder, a pipe,
// a socket (which no one listens on) or a link that leads nowhere.
bool Make(const QString &kind, const QString &path)
{
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path + QStringLiteral("/inside"));
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("socket"))
        return MakeSocket(path);
    if (kind == QLatin1String("dangling"))
        return QFile::link(path + QStringLiteral(".gone"), path);
    return false;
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
    void theFilesPermissionsStay_data();
    void theFilesPermissionsStay();
    void aRecordedResultTakesANewName();
    void aNewNameGoesToTheVeryResultOnly();
    void cannotWriteKeepsTheResultForTheRun_data();
    void cannotWriteKeepsTheResultForTheRun();
    void aFolderThatCannotBeMadeSaysWhy();

    void aCopyHoldingTheLockIsWaitedFor();
    void aResultOutOfTheTableNeedsNoLock();
    void foreignObjectAtTheLocksPlace_data();
    void foreignObjectAtTheLocksPlace();

    void typedNameIsKept();
    void typedNameReadsAtOnceWhateverStandsThere_data();
    void typedNameReadsAtOnceWhateverStandsThere();

    void problemsInTheGamesWords_data();
    void problemsInTheGamesWords();
    void datesInThePlayersTimeZone();
    void tableLinesUpAnyName();
};

void TestScoreStore::init()
{
    MakeDataHome();
}

void TestScoreStore::fileLivesInTheXdgDataFolder()
{
    QCOMPARE(TScoreStore().Path(), FFile);
    QCOMPARE(TScoreLock::PathFor(FFile), FFile + QStringLiteral(".lock"));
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
    QVERIFY(!report.File);
    QVERIFY(ScoreText::Problem(report).isEmpty());
    QVERIFY(!QFileInfo::exists(FFolder));
}

void TestScoreStore::recordingKeepsTheResultPrivately()
{
    TScoreStore store;
    const TRecordOutcome outcome = store.Record(Result(120, glExpert, 7U));
    QVERIFY(!outcome.Report.Failed);
    QVERIFY(!outcome.Report.Unsaved);
    QCOMPARE(Points(outcome.Report.Table), QList<int>{120});
    QVERIFY(outcome.Result);
    QCOMPARE(outcome.Result->Recorded, std::uint64_t(1));
    QCOMPARE(outcome.Place, 1);
    QCOMPARE(ReadAll(FFile), FileWith({Result(120, glExpert, 7U)}));
    // The folder is the player's alone, as the XDG rules ask; nothing but the
    // file and its lock is in it.
    struct stat folder = {};
    QCOMPARE(::stat(QFile::encodeName(FFolder).constData(), &folder), 0);
    QCOMPARE(folder.st_mode & 0777, 0700U);
    QVERIFY(Others(FFolder).isEmpty());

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
    QVERIFY(!outcome.Report.Failed);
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
    QTest::newRow("a newer version") << "file" << QByteArray(good).replace("scores 3", "scores 4") << 200
                                     << QList<int>{50, 300, 200};
    QTest::newRow("the first version, without numbers")
        << "file" << QByteArray("zembliki-scores 1\nexpert\t900\t2026-12-16T08:45:27Z\t-\tmistrz\n") << 200
        << QList<int>{200};
    QByteArray full = "zembliki-scores 4\n";
    for (int i = 1; i <= 10; ++i)
        full += QByteArray::number(i) + "\texpert\t900\t2026-12-16T08:45:27Z\t-\t-\tmistrz\n";
    QTest::newRow("a newer version, full, the new result out of it")
        << "file" << full << 200 << QList<int>{900, 900, 900, 900, 900, 900, 900, 900, 900, 900};
    QTest::newRow("many megabytes") << "file" << good + QByteArray(20 * 1024 * 1024, 'x') << 200
                                    << QList<int>{50, 300, 200};
    QTest::newRow("a folder") << "folder" << QByteArray() << 200 << QList<int>{200};
    QTest::newRow("a link that leads nowhere") << "dangling" << QByteArray() << 200 << QList<int>{200};
    QTest::newRow("a pipe") << "pipe" << QByteArray() << 200 << QList<int>{200};
    QTest::newRow("a socket") << "socket" << QByteArray() << 200 << QList<int>{200};
}

void TestScoreStore::damagedFileIsKeptAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, added);
    QFETCH(QList<int>, kept);
    QVERIFY(QDir().mkpath(FFolder));
    QVERIFY(kind == QLatin1String("file") ? WriteAll(FFile, bytes) : Make(kind, FFile));

    TScoreStore store;
    const TScoreReport read = store.Load();
    QVERIFY(read.File);
    QVERIFY(!ScoreText::Problem(read).isEmpty());
    QVERIFY(Others(FFolder).isEmpty());

    const TRecordOutcome saved = store.Record(Result(added, glExpert));
    QVERIFY(!saved.Report.Failed);
    QCOMPARE(saved.Report.SetAside.Kind, read.File.Kind);
    const QStringList aside = Others(FFolder);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(aside.first().startsWith(QStringLiteral("scores.txt.damaged-")), qPrintable(aside.first()));
    QCOMPARE(QFileInfo(saved.Report.SetAside.Path).fileName(), aside.first());
    const QString asidePath = FFolder + QLatin1Char('/') + aside.first();
    if (kind == QLatin1String("file"))
        QCOMPARE(ReadAll(asidePath), bytes);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QFileInfo(asidePath + QStringLiteral("/inside")).isDir());
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFileInfo(asidePath).isSymLink());

    QCOMPARE(Points(saved.Report.Table), kept);
    const ScoreFile::TContents written = ScoreFile::Read(ReadAll(FFile));
    QVERIFY(!written.Damage);
    QVERIFY(ReadAll(FFile).startsWith(ScoreFile::VersionLine));
    QCOMPARE(Points(written.Table), kept);
    // Until the next save, the window still says where the damaged file went.
    QCOMPARE(store.Load().SetAside, saved.Report.SetAside);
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
    QVERIFY(!store.Record(Result(20)).Report.Failed);
    QVERIFY(QFileInfo(FFile).isSymLink());
    QCOMPARE(ReadAll(target), FileWith({Result(10), Result(20)}));
}

// Files a person keeps beside the scores are theirs, whatever their names:
// a save removes nothing, and leaves nothing of its own.
void TestScoreStore::thePlayersOwnFilesBesideItStay()
{
    QVERIFY(QDir().mkpath(FFolder));
    QStringList own = {QStringLiteral("scores.txt.backup"), QStringLiteral("scores.txt.before"),
                       QStringLiteral("scores.txt.kopia1"), QStringLiteral("scores.txt.aB3xY9"),
                       QStringLiteral("scores.txt.zembliki-save-0123456789ab")};
    for (const QString &name : own)
        QVERIFY(WriteAll(FFolder + QLatin1Char('/') + name, "moje\n"));

    TScoreStore store;
    for (int points = 10; points <= 100; points += 10)
        store.Record(Result(points));
    store.Record(Result(1));
    store.Record(Result(1000));
    own.sort();
    QCOMPARE(Others(FFolder), own);
    for (const QString &name : own)
        QCOMPARE(ReadAll(FFolder + QLatin1Char('/') + name), QByteArray("moje\n"));
}

// A file the player made private, or shared with a group, stays so when the
// game writes it anew; a new one is made as the player's umask says.
void TestScoreStore::theFilesPermissionsStay_data()
{
    QTest::addColumn<uint>("mode");
    QTest::newRow("private") << 0600U;
    QTest::newRow("shared with a group") << 0660U;
    QTest::newRow("read by all") << 0644U;
}

void TestScoreStore::theFilesPermissionsStay()
{
    QFETCH(uint, mode);
    QVERIFY(QDir().mkpath(FFolder));
    QVERIFY(WriteAll(FFile, FileWith({Result(10)})));
    QCOMPARE(::chmod(QFile::encodeName(FFile).constData(), mode), 0);
    const mode_t umaskBefore = ::umask(022);
    TScoreStore().Record(Result(20));
    ::umask(umaskBefore);
    struct stat file = {};
    QCOMPARE(::stat(QFile::encodeName(FFile).constData(), &file), 0);
    QCOMPARE(file.st_mode & 07777, mode);
    QCOMPARE(Points(ScoreFile::Read(ReadAll(FFile)).Table), (QList<int>{20, 10}));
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
    QVERIFY(!renamed.Report.Failed);
    QCOMPARE(renamed.Place, 2);
    QCOMPARE(renamed.Result->Player, std::string("Ola"));
    const TScoreReport report = TScoreStore().Load();
    const std::vector<TScore> &level = report.Table.Level(glIntermediate);
    QCOMPARE(level[0].Player, same.Player);
    QCOMPARE(level[1].Player, std::string("Ola"));
    QCOMPARE(level[1].Recorded, second.Result->Recorded);
    QVERIFY(first.Result->Recorded != second.Result->Recorded);
}

// A name typed for a game goes to that game alone: when the file was
// removed meanwhile and other copies have numbered their results anew, the
// result that came to carry its number keeps its own name.
void TestScoreStore::aNewNameGoesToTheVeryResultOnly()
{
    TScoreStore store;
    const TRecordOutcome mine = store.Record(Result(300));
    QVERIFY(QFile::remove(FFile));
    TScoreStore other;
    TScore theirs = Result(200);
    theirs.Player = "Kuba";
    QCOMPARE(other.Record(theirs).Result->Recorded, mine.Result->Recorded);

    const TRecordOutcome renamed = store.Rename(*mine.Result, QStringLiteral("Ola"));
    QVERIFY(!renamed.Report.Failed);
    QVERIFY(!renamed.Result);
    QVERIFY(!renamed.Report.Unsaved);
    const TScoreReport report = store.Load();
    const std::vector<TScore> &level = report.Table.Level(glIntermediate);
    QCOMPARE(level.size(), size_t(1));
    QCOMPARE(level.front().Player, std::string("Kuba"));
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
    QCOMPARE(failed.Report.Failed, (TScoreProblem{TScoreProblem::spMakeFolder, ENOTDIR, blocker, 0}));
    QVERIFY(failed.Report.Unsaved);
    QCOMPARE(failed.Place, 1);
    QCOMPARE(failed.Result->Recorded, std::uint64_t(0));
    QCOMPARE(Points(failed.Report.Table), QList<int>{150});
    QCOMPARE(ReadAll(blocker), QByteArray("nie ruszać\n"));
    store.Record(Result(90));
    const TScoreReport later = store.Load();
    QCOMPARE(Points(later.Table), (QList<int>{150, 90}));
    QVERIFY(later.Failed);

    // Once the way is clear, the next save takes them all.
    QVERIFY(QFile::remove(blocker));
    const TRecordOutcome saved = store.Record(Result(40));
    QVERIFY(!saved.Report.Failed);
    QVERIFY(!saved.Report.Unsaved);
    QCOMPARE(ReadAll(file), FileWith({Result(150), Result(90), Result(40)}));
    QVERIFY(ScoreText::Problem(store.Load()).isEmpty());
}

// The game's folder cannot be made where the player may not write: the
// cause named is the one the system gave for the folder, not what a later
// look at the disk left behind. (Root may write anywhere; the read-only disk
// is scores_fulldisk's.)
void TestScoreStore::aFolderThatCannotBeMadeSaysWhy()
{
    if (::geteuid() == 0)
        QSKIP("root may write in any folder");
    const QString share = FHome->filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(share));
    QVERIFY(QFile::setPermissions(share, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("XDG_DATA_HOME", share.toUtf8());

    const TScoreProblem failed = TScoreStore().Record(Result(150)).Report.Failed;
    QVERIFY(QFile::setPermissions(share, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(failed, (TScoreProblem{TScoreProblem::spMakeFolder, EACCES, share, 0}));
    QCOMPARE(ScoreText::FailureReason(failed), QStringLiteral("brak uprawnień do zapisu w „%1”").arg(share));
}

// A copy that holds the lock is waited for, never robbed of it: a save that
// waits longer than it may stays unsaved, says why, and goes with the next.
void TestScoreStore::aCopyHoldingTheLockIsWaitedFor()
{
    QVERIFY(QDir().mkpath(FFolder));
    auto holder = std::make_unique<TScoreLock>(FFile);
    QVERIFY(!holder->Take({}));

    TScoreStore store;
    store.SetLockWait(std::chrono::milliseconds(200));
    const TRecordOutcome waited = store.Record(Result(60));
    QCOMPARE(waited.Report.Failed, (TScoreProblem{TScoreProblem::spLockBusy, 0, FFile + QStringLiteral(".lock"), 0}));
    QVERIFY(waited.Report.Unsaved);
    QCOMPARE(waited.Place, 1);
    QVERIFY(!QFileInfo::exists(FFile));

    holder.reset();
    store.SaveUnsaved();
    QVERIFY(!store.HasUnsaved());
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
}

// A result that would not make the table changes nothing on the disk, so it
// waits for no lock and is no loss when none can be had.
void TestScoreStore::aResultOutOfTheTableNeedsNoLock()
{
    TScoreStore store;
    for (int points = 100; points < 110; ++points)
        store.Record(Result(points));
    TScoreLock holder(FFile);
    QVERIFY(!holder.Take({}));
    store.SetLockWait(std::chrono::milliseconds(100));

    const TRecordOutcome outside = store.Record(Result(5));
    QVERIFY(!outside.Report.Failed);
    QVERIFY(!outside.Report.Unsaved);
    QVERIFY(!outside.Result);
    const TRecordOutcome inside = store.Record(Result(500));
    QCOMPARE(inside.Report.Failed.Kind, TScoreProblem::spLockBusy);
    QVERIFY(inside.Report.Unsaved);
}

// Whatever stands at the lock's place, the game never waits on it, says what
// it found, and saves: what is no file is set aside like a damaged scores
// file.
void TestScoreStore::foreignObjectAtTheLocksPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link that leads nowhere") << "dangling";
    QTest::newRow("a link to a file") << "link";
}

void TestScoreStore::foreignObjectAtTheLocksPlace()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(FFolder));
    const QString path = TScoreLock::PathFor(FFile);
    if (kind == QLatin1String("link"))
        QVERIFY(WriteAll(FHome->filePath(QStringLiteral("target")), "12\n")
                && QFile::link(FHome->filePath(QStringLiteral("target")), path));
    else
        QVERIFY(Make(kind, path));

    TScoreStore store;
    const TRecordOutcome outcome = store.Record(Result(60));
    QVERIFY(!outcome.Report.Failed);
    QCOMPARE(ReadAll(FFile), FileWith({Result(60)}));
    QCOMPARE(outcome.Report.SetAside.Kind, TScoreProblem::spLockInTheWay);
    const QString aside = outcome.Report.SetAside.Path;
    QVERIFY2(QFileInfo(aside).fileName().startsWith(QStringLiteral("scores.txt.lock.damaged-")), qPrintable(aside));
    QVERIFY(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink());
    QVERIFY(ScoreText::Problem(outcome.Report).contains(QFileInfo(aside).fileName()));
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    QCOMPARE(ReadAll(FHome->filePath(QStringLiteral("target"))), kind == QLatin1String("link") ? "12\n" : "");
}

// The name typed last is kept for the next result, cleaned as the file keeps
// names, in the player's settings folder.
void TestScoreStore::typedNameIsKept()
{
    qputenv("XDG_CONFIG_HOME", FHome->filePath(QStringLiteral("config")).toUtf8());
    QCOMPARE(TypedNamePath(), FHome->filePath(QStringLiteral("config/zembliki/player-name")));
    QCOMPARE(LastTypedName(), QString());
    QCOMPARE(PlayerName(), AccountName());
    RememberTypedName(QStringLiteral("  Zosia\tKot  "));
    QCOMPARE(ReadAll(TypedNamePath()), QByteArray("Zosia Kot\n"));
    QCOMPARE(LastTypedName(), QStringLiteral("Zosia Kot"));
    QCOMPARE(PlayerName(), QStringLiteral("Zosia Kot"));
    qunsetenv("XDG_CONFIG_HOME");
}

// Whatever stands where the name is kept, reading it takes no time and
// finds nothing, and keeping one leaves it as it was; a file of any length
// gives its first line, cut as a name is.
void TestScoreStore::typedNameReadsAtOnceWhateverStandsThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("read");
    QTest::newRow("a pipe") << "pipe" << QString();
    QTest::newRow("a folder") << "folder" << QString();
    QTest::newRow("a link that leads nowhere") << "dangling" << QString();
    QTest::newRow("twenty megabytes of name") << "large" << QString(64, QLatin1Char('x'));
}

void TestScoreStore::typedNameReadsAtOnceWhateverStandsThere()
{
    QFETCH(QString, kind);
    QFETCH(QString, read);
    qputenv("XDG_CONFIG_HOME", FHome->filePath(QStringLiteral("config")).toUtf8());
    const QString path = TypedNamePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == QLatin1String("large"))
        QVERIFY(WriteAll(path, QByteArray(20 * 1024 * 1024, 'x')));
    else
        QVERIFY(Make(kind, path));
    QCOMPARE(LastTypedName(), read);
    RememberTypedName(QStringLiteral("Zosia"));
    if (kind == QLatin1String("large")) {
        QCOMPARE(LastTypedName(), QStringLiteral("Zosia"));
    } else {
        QCOMPARE(LastTypedName(), QString());
        QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).isDir() || !QFileInfo(path).isFile());
    }
    qunsetenv("XDG_CONFIG_HOME");
}

// What the store reports, in the game's own words, the cause included;
// causes a player meets are the game's words, not the system's.
void TestScoreStore::problemsInTheGamesWords_data()
{
    QTest::addColumn<TScoreProblem::TKind>("kind");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("full") << TScoreProblem::spWrite << ENOSPC
                          << "Nie udało się zapisać wyniku: brak miejsca na dysku. Gra zachowa wynik do zamknięcia i "
                             "spróbuje zapisać go ponownie.";
    QTest::newRow("over the quota") << TScoreProblem::spWrite << EDQUOT
                                    << "Nie udało się zapisać wyniku: brak miejsca na dysku. Gra zachowa wynik do "
                                       "zamknięcia i spróbuje zapisać go ponownie.";
    QTest::newRow("read-only") << TScoreProblem::spLock << EROFS
                               << "Nie udało się zapisać wyniku: dysk jest tylko do odczytu. Gra zachowa wynik do "
                                  "zamknięcia i spróbuje zapisać go ponownie.";
    QTest::newRow("no permission for the lock")
        << TScoreProblem::spLock << EACCES
        << "Nie udało się zapisać wyniku: brak uprawnień do zapisu w „/dom/gra”. Gra zachowa wynik do zamknięcia i "
           "spróbuje zapisać go ponownie.";
    QTest::newRow("a file for a folder") << TScoreProblem::spMakeFolder << ENOTDIR
                                         << "Nie udało się zapisać wyniku: „/dom/gra” jest plikiem, a nie folderem. "
                                            "Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.";
    QTest::newRow("the data did not reach the disk")
        << TScoreProblem::spFlush << EIO
        << "Nie udało się zapisać wyniku: zapis nie dotarł na dysk (błąd wejścia-wyjścia). Gra zachowa wynik do "
           "zamknięcia i spróbuje zapisać go ponownie.";
    QTest::newRow("another copy") << TScoreProblem::spLockBusy << 0
                                  << "Nie udało się zapisać wyniku: plik wyników zajmuje inna uruchomiona kopia gry. "
                                     "Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.";
    QTest::newRow("too many links") << TScoreProblem::spReplace << ELOOP
                                    << "Nie udało się zapisać wyniku: za dużo dowiązań („/dom/gra”). Gra zachowa wynik "
                                       "do zamknięcia i spróbuje zapisać go ponownie.";
}

void TestScoreStore::problemsInTheGamesWords()
{
    QFETCH(TScoreProblem::TKind, kind);
    QFETCH(int, error);
    QFETCH(QString, said);
    TScoreReport report;
    report.Failed = {kind, error, QStringLiteral("/dom/gra"), 0};
    QCOMPARE(ScoreText::Problem(report), said);
}

// The file keeps the time in UTC; the player reads it in their own zone.
void TestScoreStore::datesInThePlayersTimeZone()
{
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", "Europe/Warsaw");
    ::tzset();
    const QString winter = ScoreText::Date(1'797'410'727); // 2026-12-16T08:45:27Z
    const QString summer = ScoreText::Date(1'781'599'527); // 2026-06-16T08:45:27Z
    if (wasSet)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    ::tzset();
    QCOMPARE(winter, QStringLiteral("16.12.2026 09:45"));
    QCOMPARE(summer, QStringLiteral("16.06.2026 10:45"));
}

// `zembliki --scores` on a terminal: wide letters take two columns, combining
// marks none, and every date starts in the same column, whatever the names
// hold. A name's marks of writing direction never reach the terminal.
void TestScoreStore::tableLinesUpAnyName()
{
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
    const ScoreFile::TContents contents = ScoreFile::Read(file);
    QVERIFY(!contents.Damage);

    const QStringList lines = ScoreText::Table(contents.Table).split(QLatin1Char('\n'));
    const qsizetype table = lines.indexOf(QStringLiteral("Ekspert"));
    QVERIFY(table >= 0);
    QList<int> dateColumns;
    for (int row = 0; row < names.size(); ++row) {
        const QString line = lines[table + 2 + row];
        QVERIFY2(!line.contains(QChar(0x202e)) && !line.contains(QChar(0x2067)), qPrintable(line));
        const qsizetype at = line.indexOf(QStringLiteral("16.12.2026"));
        QVERIFY2(at > 0, qPrintable(line));
        dateColumns.append(ScoreText::TerminalWidth(line.left(at)));
    }
    QCOMPARE(dateColumns, QList<int>(names.size(), dateColumns.first()));
}

QTEST_GUILESS_MAIN(TestScoreStore)
#include "tst_scorestore.moc"
