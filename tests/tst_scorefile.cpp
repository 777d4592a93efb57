// The best scores' file format: what the game writes, that it reads it back
// the same, and what it keeps of a file that is damaged in any way.

#include "player.h"
#include "scorefile.h"
#include "scorepoints.h"

#include <QTest>

// Passes hand-built score tables and raw byte strings through Write and Read, and player names
// through the two functions that prepare them. The tables and the byte strings share the sample
// records below, so the bytes Write must produce are also the starting point that the damaged
// files spoil. Each damaged file is judged by three things together: the kind of damage, the first
// bad line and the points that survive. The macro makes TDamage known to Qt's meta-type system, so
// that it can be a column of test data.
Q_DECLARE_METATYPE(ScoreFile::TDamage)

namespace {

using namespace ScoreFile;

const QByteArray Header = "zembliki-scores 1\n";
// Level, points, UTC time, seed and name, parted by tabs and ended by a newline; "-" stands for no
// seed. The two records differ in points, so 340 and -20 are enough to tell which of them a
// damaged file kept.
const QByteArray Good1 = "intermediate\t340\t2026-12-16T08:45:27Z\t-\tJan Kowalski\n";
const QByteArray Good2 = "expert\t-20\t2026-12-16T09:01:02Z\t42\tŁucja Żółć\n";

} // namespace

class TestScoreFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatAPersonCanRead();
    void readsBackWhatItWrote();
    void damagedFiles_data();
    void damagedFiles();
    void namesAreOneCleanLine_data();
    void namesAreOneCleanLine();
    void playerNameFromTheAccount_data();
    void playerNameFromTheAccount();
};

void TestScoreFile::writesWhatAPersonCanRead()
{
    // The scores go in as expert, intermediate, beginner and must come out in the order of the
    // levels. The seed is the last member of TScore but is written before the name.
    TScoreTable table;
    TScore jan{glIntermediate, 340, 1'797'410'727, "Jan Kowalski", std::nullopt};
    TScore lucja{glExpert, -20, 1'797'411'662, "Łucja Żółć", 42U};
    // Extremes of the format: time 0 becomes 1970-01-01T00:00:00Z, and the seed is the largest
    // that 32 bits hold; one more is refused in damagedFiles.
    TScore best{glBeginner, 4294, 0, "a", 4'294'967'295U};
    table.Add(lucja);
    table.Add(jan);
    table.Add(best);
    QCOMPARE(Write(table), Header + "beginner\t4294\t1970-01-01T00:00:00Z\t4294967295\ta\n" + Good1 + Good2);
    QCOMPARE(Write(TScoreTable()), Header);
}

void TestScoreFile::readsBackWhatItWrote()
{
    TScoreTable table;
    for (int i = 0; i < 40; ++i) {
        // Mixes levels, signs and seeds: i = 0 gives -300 points with seed 0, which must not come
        // back as "-"; i = 3 gives 457 without a seed; i = 4 gives 376 with seed 4.
        TScore score{TGameLevel(i % 3), (i * 7919) % 1000 - 300, 1'797'400'000 + i * 61,
                     "gracz " + std::to_string(i) + " ąęłńóśźż", i % 4 ? std::nullopt : std::optional<unsigned>(i)};
        table.Add(score);
    }
    const TContents contents = Read(Write(table));
    QCOMPARE(contents.Damage, dmNone);
    QVERIFY(contents.Table == table);
}

// Whatever is wrong, every line that is a result is kept, and the damage is
// named.
void TestScoreFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<TDamage>("damage");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<QList<int>>("kept");

    const QList<int> both{340, -20};
    QTest::newRow("sound") << Header + Good1 + Good2 << false << dmNone << 0 << both;
    // A file of no bytes counts as sound, although it lacks the version line that other files are
    // faulted for.
    QTest::newRow("empty: no results yet") << QByteArray() << false << dmNone << 0 << QList<int>{};
    QTest::newRow("Windows line ends") << QByteArray(Header + Good1 + Good2).replace("\n", "\r\n") << false << dmNone
                                       << 0 << both;
    QTest::newRow("blank lines") << Header + "\n" + Good1 + "\n\n" + Good2 << false << dmNone << 0 << both;

    QTest::newRow("cut in a record") << Header + Good1 + Good2.left(20) << false << dmBadLines << 3 << QList<int>{340};
    QTest::newRow("cut in the last name")
        << Header + Good2 + Good1.left(Good1.size() - 4) << false << dmBadLines << 3 << both;
    // Removes the newline and the second byte of "ć". The half letter left is invalid UTF-8, so
    // this record is lost, unlike the one above.
    QTest::newRow("cut in a letter of the last name")
        << Header + Good1 + Good2.left(Good2.size() - 2) << false << dmBadLines << 3 << QList<int>{340};
    QTest::newRow("cut in the version line") << QByteArray("zembliki-sc") << false << dmNoVersion << 0 << QList<int>{};
    // The first line is itself a record and must be read as one, not skipped as a failed header.
    QTest::newRow("no version line") << Good1 + Good2 << false << dmNoVersion << 0 << both;
    QTest::newRow("another version line")
        << "zembliki-scores 0\n" + Good1 << false << dmNoVersion << 0 << QList<int>{340};
    // The line with too many fields may be valid in a newer format, so it is passed over without
    // being reported: the bad line stays 0.
    QTest::newRow("a newer version") << "zembliki-scores 2\n" + Good1 + "expert\t1\t2\t3\t4\t5\t6\n"
                                     << false << dmNewerVersion << 0 << QList<int>{340};
    // The length is given because the bytes contain zeros, at the first of which a plain C string
    // would end.
    QTest::newRow("random bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << false << dmNoVersion
                                  << 0 << QList<int>{};
    // With cut set, the reader knows that the bytes stop early. The unfinished last line is then
    // not a bad line of its own, and the damage is the size alone.
    QTest::newRow("too large") << Header + Good1 + Good2 + "intermediate\t1\t2026" << true << dmTooLarge << 0 << both;

    const auto badField = [&](const char *name, const QByteArray &line) {
        QTest::newRow(name) << Header + Good1 + line + "\n" + Good2 << false << dmBadLines << 3 << both;
    };
    badField("unknown level", "master\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("level in Polish", "Ekspert\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points not a number", "expert\t3x0\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points with a plus", "expert\t+340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points out of range", "expert\t99999999999\t2026-12-16T08:45:27Z\t-\tJan");
    // One more than the largest 32-bit int, the nearest value above the range; the row for the
    // ends of the range shows that 2147483647 itself is kept.
    badField("points just out of range", "expert\t2147483648\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points empty", "expert\t\t2026-12-16T08:45:27Z\t-\tJan");
    // Right in form but not in the calendar, so matching the pattern of digits is not enough.
    badField("a date that is no date", "expert\t340\t2026-02-30T08:45:27Z\t-\tJan");
    badField("a date in another form", "expert\t340\t16.12.2026 08:45\t-\tJan");
    badField("a date not in UTC", "expert\t340\t2026-12-16T08:45:27+01:00\t-\tJan");
    badField("a negative seed", "expert\t340\t2026-12-16T08:45:27Z\t-1\tJan");
    badField("a seed out of range", "expert\t340\t2026-12-16T08:45:27Z\t4294967296\tJan");
    badField("no name", "expert\t340\t2026-12-16T08:45:27Z\t-\t");
    badField("a field missing", "expert\t340\t2026-12-16T08:45:27Z\tJan");
    badField("a field too many", "expert\t340\t2026-12-16T08:45:27Z\t-\tJan\tKowalski");
    // The byte c3 opens a two-byte letter, and 28 cannot continue it.
    badField("invalid UTF-8 in the name", "expert\t340\t2026-12-16T08:45:27Z\t-\tJ\xc3\x28n");
    badField("a control character in the name", "expert\t340\t2026-12-16T08:45:27Z\t-\tJan\x1b[2J");
    // One character over the 64 that CleanPlayerName keeps.
    badField("a name too long", "expert\t340\t2026-12-16T08:45:27Z\t-\t" + QByteArray(65, 'a'));
    badField("a name with spaces around", "expert\t340\t2026-12-16T08:45:27Z\t-\t Jan ");

    // Points that fit are kept at both ends of the range.
    QTest::newRow("points at the ends of the range") << Header + "beginner\t2147483647\t2026-12-16T08:45:27Z\t-\tA\n"
                                                            + "beginner\t-2147483648\t2026-12-16T08:45:27Z\t-\tB\n"
                                                     << false << dmNone << 0 << QList<int>{2147483647, -2147483647 - 1};
}

void TestScoreFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(TDamage, damage);
    QFETCH(int, badLine);
    QFETCH(QList<int>, kept);
    const TContents contents = Read(bytes, cut);
    QCOMPARE(contents.Damage, damage);
    QCOMPARE(contents.FirstBadLine, badLine);
    // Compares the whole list, so a lost, extra or misplaced result fails the row.
    QCOMPARE(Points(contents.Table), kept);
}

void TestScoreFile::namesAreOneCleanLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("as it is") << "Łucja Żółć"
                              << "Łucja Żółć";
    QTest::newRow("spaces around") << "  Jan  "
                                   << "Jan";
    QTest::newRow("line breaks and tabs") << "Jan\nKo\twal\u2028ski\r"
                                          << "JanKowalski";
    // Just the escape character goes; the printable rest of the sequence stays, harmless to a
    // terminal without it.
    QTest::newRow("escape sequences") << "\x1b[31mJan\x1b[0m"
                                      << "[31mJan[0m";
    QTest::newRow("nothing left") << "\t\n "
                                  << "?";
    QTest::newRow("sixty-four characters kept") << QString(70, QChar(0x0105)) << QString(64, QChar(0x0105));
    // Each of the two last characters takes two UTF-16 units. The limit counts whole characters:
    // 63 letters and one of these make 64, though the string is 65 units long.
    QTest::newRow("characters, not bytes or halves")
        << QString(63, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F43F\U0001F43F")
        << QString(63, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F43F");
}

void TestScoreFile::namesAreOneCleanLine()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(CleanPlayerName(name), clean);
    // Cleaning a clean name must change nothing, including the "?" that stands for an empty one.
    QCOMPARE(CleanPlayerName(clean), clean);
}

// The name is the part of gecos before the first comma. When nothing printable is left of it, the
// login takes its place, and "?" when that is empty too.
void TestScoreFile::playerNameFromTheAccount_data()
{
    QTest::addColumn<QByteArray>("gecos");
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<QString>("name");
    QTest::newRow("as adduser writes it") << QByteArray("Jan Kowalski,,,") << QByteArray("jan") << "Jan Kowalski";
    QTest::newRow("room and telephone") << QByteArray("Łucja Żółć,12,555-1234,") << QByteArray("lucja") << "Łucja Żółć";
    QTest::newRow("no commas") << QByteArray("Jan Kowalski") << QByteArray("jan") << "Jan Kowalski";
    QTest::newRow("no full name") << QByteArray(",,,") << QByteArray("jan") << "jan";
    QTest::newRow("empty") << QByteArray() << QByteArray("root") << "root";
    QTest::newRow("only spaces") << QByteArray("   ,") << QByteArray("jan") << "jan";
    QTest::newRow("control characters only") << QByteArray("\x1b\x07,") << QByteArray("jan") << "jan";
    QTest::newRow("no login either") << QByteArray() << QByteArray() << "?";
}

void TestScoreFile::playerNameFromTheAccount()
{
    QFETCH(QByteArray, gecos);
    QFETCH(QByteArray, login);
    QFETCH(QString, name);
    QCOMPARE(PlayerNameFromAccount(gecos, login), name);
}

// Runs without an application object, as nothing here needs a window or an event loop.
QTEST_APPLESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
