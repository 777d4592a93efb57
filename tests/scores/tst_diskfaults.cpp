// The best scores on a disk whose calls fail, one at a time, each put in by
// strace under a recorder (tests/scores/recorder.cpp) that saves as the game
// does: no failure is taken for a success, none for an empty file, a call
// that a signal interrupts goes on, and the file stays whole.

#include "recorderprocess.h"
#include "scorefile.h"
#include "scorefolder.h"
#include "scorepoints.h"

#include <QDir>
#include <QTest>

class TestDiskFaults : public TScoresTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void aFailingDiskIsNoSuccess_data();
    void aFailingDiskIsNoSuccess();
    void aReadErrorIsNoEmptyFile();
    void aFolderFlushRetriedWritesEachResultOnce();
    void anInterruptedWriteIsRetried();
    void keepingAsideMustWorkBeforeAnythingIsWritten();
};

void TestDiskFaults::initTestCase()
{
    // run.sh installs it; without it, the disk's failures cannot be made.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(), "strace is not installed");
}

void TestDiskFaults::init()
{
    MakeDataHome();
}

// A disk that fails a flush, or the flush of the folder after the rename:
// the save is a failure, said as such, never a success; where the new file
// was not yet in place, the old one stays byte for byte, and no new file is
// left behind.
void TestDiskFaults::aFailingDiskIsNoSuccess_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("oldFileStays");
    QTest::addColumn<QString>("said");
    QTest::newRow("the data's flush: input/output error")
        << "inject=fdatasync:error=EIO:when=1" << true << "zapis nie dotarł na dysk (błąd wejścia-wyjścia)";
    QTest::newRow("the data's flush: no space")
        << "inject=fdatasync:error=ENOSPC:when=1" << true << "zapis nie dotarł na dysk (brak miejsca na dysku)";
    QTest::newRow("the rename") << "inject=rename,renameat,renameat2:error=EIO" << true << "błąd wejścia-wyjścia";
    QTest::newRow("the folder's flush") << "inject=fsync:error=EIO" << false
                                        << "zapis nie dotarł na dysk (błąd wejścia-wyjścia)";
}

void TestDiskFaults::aFailingDiskIsNoSuccess()
{
    QFETCH(QString, fault);
    QFETCH(bool, oldFileStays);
    QFETCH(QString, said);
    QVERIFY(QDir().mkpath(FFolder));
    const QByteArray before = FileWith({Result(10)});
    QVERIFY(WriteAll(FFile, before));

    const auto recorder = StartRecorder(FFile, {QStringLiteral("1:300")}, {QStringLiteral("-e"), fault});
    QVERIFY(recorder->waitForFinished(30000));
    const QString stderrText = QString::fromUtf8(recorder->readAllStandardError());
    QCOMPARE(recorder->exitCode(), 1);
    QVERIFY2(stderrText.contains(said), qPrintable(stderrText));
    if (oldFileStays)
        QCOMPARE(ReadAll(FFile), before);
    QVERIFY2(Others(FFolder).isEmpty(), qPrintable(Others(FFolder).join(QLatin1Char(' '))));
}

// A read that fails is never taken for an empty file: the save refuses, and
// the file stays byte for byte. (Root reads a file of no permissions, so
// only a failure put in shows it.)
void TestDiskFaults::aReadErrorIsNoEmptyFile()
{
    QVERIFY(QDir().mkpath(FFolder));
    const QByteArray before = FileWith({Result(10), Result(20)});
    QVERIFY(WriteAll(FFile, before));
    const auto recorder =
        StartRecorder(FFile, {QStringLiteral("1:300")},
                      {QStringLiteral("-P"), FFile, QStringLiteral("-e"), QStringLiteral("inject=read:error=EIO")});
    QVERIFY(recorder->waitForFinished(30000));
    const QString said = QString::fromUtf8(recorder->readAllStandardError());
    QCOMPARE(recorder->exitCode(), 1);
    QVERIFY2(said.contains(QStringLiteral("nie można odczytać pliku wyników (błąd wejścia-wyjścia)")),
             qPrintable(said));
    QCOMPARE(ReadAll(FFile), before);
}

// The folder's flush failed after the new file took the old one's place:
// every later save flushes it again until that works, telling each failure,
// and finds the result in the file rather than adding it a second time.
void TestDiskFaults::aFolderFlushRetriedWritesEachResultOnce()
{
    const auto recorder =
        StartRecorder(FFile, {QStringLiteral("1:300"), QStringLiteral("again"), QStringLiteral("again")},
                      {QStringLiteral("-e"), QStringLiteral("inject=fsync:error=EIO:when=1..2")});
    QVERIFY(recorder->waitForFinished(30000));
    const QString said = QString::fromUtf8(recorder->readAllStandardError());
    QCOMPARE(said, QStringLiteral("Nie udało się zapisać wyniku: zapis nie dotarł na dysk (błąd wejścia-wyjścia). "
                                  "Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.\n")
                       .repeated(2));
    const ScoreFile::TContents contents = ScoreFile::Read(ReadAll(FFile));
    QCOMPARE(Points(contents.Table), QList<int>{300});
    QCOMPARE(contents.LastRecorded, std::uint64_t(1));
}

// A write that a signal interrupts goes on where it stopped.
void TestDiskFaults::anInterruptedWriteIsRetried()
{
    const auto recorder = StartRecorder(FFile, {QStringLiteral("1:300"), QStringLiteral("2:100")},
                                        {QStringLiteral("-e"), QStringLiteral("inject=write:error=EINTR:when=1..4")});
    QVERIFY(recorder->waitForFinished(30000));
    QVERIFY2(recorder->exitCode() == 0, recorder->readAllStandardError().constData());
    QCOMPARE(Points(ScoreFile::Read(ReadAll(FFile)).Table), (QList<int>{300, 100}));
}

// A damaged file is kept aside before anything takes its place; where
// neither a second name nor a copy can be made, nothing is written, and the
// damaged file stays as it was.
void TestDiskFaults::keepingAsideMustWorkBeforeAnythingIsWritten()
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

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
