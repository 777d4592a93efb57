// The best scores' file format: what the game writes, that it reads it back
// the same, what it keeps of a file that is damaged in any way or longer than
// a table, and the names it writes.

#include "player.h"
#include "scorefile.h"
#include "scorepoints.h"

#include <QTest>

// Passes small tables, byte strings and names through the functions of ScoreFile and compares the
// results with values written out by hand. Write is held to exact bytes, and Read to three things
// at once: the results kept, the kind of damage and the line blamed for it. The sample lines at
// the top are joined, cut and altered to make the damaged files, so a change to one of them moves
// the expected points and line numbers of many rows. Names are checked on their own and then
// through a written file, because Read refuses some names that CleanPlayerName would mend. The
// metatype lets a column of test data carry a TKind.
Q_DECLARE_METATYPE(TScoreProblem::TKind)

namespace {

using namespace ScoreFile;

// Version 2, without courses, which the game still reads.
const QByteArray Header = "zembliki-scores 2\n";
// Six fields parted by tabs: number, level, points, time of the end in UTC, seed or "-", and name.
// The numbers 3 and 8 differ because a repeated one is damage of its own.
const QByteArray Good1 = "3\tintermediate\t340\t2026-12-16T08:45:27Z\t-\tJan Kowalski\n";
const QByteArray Good2 = "8\texpert\t-20\t2026-12-16T09:01:02Z\t42\tŁucja Żółć\n";
// The version the game writes, with a course field.
const QByteArray Header3 = "zembliki-scores 3\n";
// Good1 with a seventh field before the name. The course is Base64 of seven bytes, ten characters
// with no "=" at the end.
const QByteArray Good3 = "3\tintermediate\t340\t2026-12-16T08:45:27Z\t-\tAQDIAwwCJg\tJan Kowalski\n";

// A sound file of `count` results of the expert level, numbered from 1, the
// best (count - 1 points) last.
QByteArray ManyResults(int count)
{
    QByteArray text = Header;
    // Result i has number i + 1 and i points, so a reader that stopped after the first ten lines
    // would keep the worst ones.
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(i + 1) + "\texpert\t" + QByteArray::number(i) + "\t2026-12-16T08:45:27Z\t-\tgracz\n";
    return text;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data, which fills the rows, and
// runs the test once for each row. Renaming one of a pair without the other leaves the test with
// no data to fetch.
class TestScoreFile : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatAPersonCanRead();
    void readsBackWhatItWrote();
    void readsNoOtherVersion();
    void damagedFiles_data();
    void damagedFiles();
    void aLongFileIsReadWhole();
    void aFileOfExactlyTheLimitIsWhole();
    void namesAreOneCleanLine_data();
    void namesAreOneCleanLine();
    void aHugeNameIsCleanedFromItsStart();
    void namesAreShownWithoutDirectionMarks();
    void playerNameFromTheAccount_data();
    void playerNameFromTheAccount();
};

void TestScoreFile::writesWhatAPersonCanRead()
{
    TScoreTable table;
    // The results go in with the hardest level first and come out with beginner first, so the
    // order in the file is that of the levels, not of adding or of the numbers.
    table.Add({glExpert, -20, 1'797'411'662, "Łucja Żółć", 42U, 8});
    table.Add({glIntermediate, 340, 1'797'410'727, "Jan Kowalski", std::nullopt, 3});
    // Edge values: time 0 is written as the start of 1970, and the seed is the largest that 32
    // bits hold.
    table.Add({glBeginner, 4294, 0, "a", 4'294'967'295U, 11});
    QCOMPARE(Write(table), Header3 + "11\tbeginner\t4294\t1970-01-01T00:00:00Z\t4294967295\t-\ta\n"
                               + "3\tintermediate\t340\t2026-12-16T08:45:27Z\t-\t-\tJan Kowalski\n"
                               + "8\texpert\t-20\t2026-12-16T09:01:02Z\t42\t-\tŁucja Żółć\n");
    // A table with no results is still a file with its version line, not an empty one.
    QCOMPARE(Write(TScoreTable()), Header3);
    // The length 7 has to be given below, as the second byte of the course is zero and a plain
    // literal would end there.
    TScoreTable withCourse;
    withCourse.Add({glIntermediate, 340, 1'797'410'727, "Jan Kowalski", std::nullopt, 3,
                    std::string("\x01\x00\xc8\x03\x0c\x02\x26", 7)});
    QCOMPARE(Write(withCourse), Header3 + Good3);
}

void TestScoreFile::readsBackWhatItWrote()
{
    TScoreTable table;
    // Forty results over three levels are thirteen or fourteen for each, more than the ten places,
    // so the table compared below is a full one that has already dropped its worst.
    for (int i = 0; i < 40; ++i) {
        TScore score{TGameLevel(i % 3),
                     (i * 7919) % 1000 - 300,
                     1'797'400'000 + i * 61,
                     "gracz " + std::to_string(i) + " ąęłńóśźż",
                     i % 4 ? std::nullopt : std::optional<unsigned>(i),
                     std::uint64_t(100 - i),
                     i % 3 ? std::string() : std::string(std::size_t(i + 1), char(i * 37))};
        table.Add(score);
    }
    const TContents contents = Read(Write(table));
    QCOMPARE(contents.Damage.Kind, TScoreProblem::spNone);
    QVERIFY(contents.Table == table);
    // The number expected is the highest among the results kept, not among those added. Result 0
    // has number 100, but its -300 points are the fewest of its level's fourteen, so it drops out;
    // result 1, with 919 - 300 = 619 points, stays, and its number 99 is the highest left.
    std::uint64_t last = 0;
    for (const TGameLevel level : AllLevels)
        for (const TScore &score : table.Level(level))
            last = std::max(last, score.Recorded);
    QCOMPARE(contents.LastRecorded, last);
}

// A file of another version of the game is none this one reads whole, such
// as the first, whose results had no numbers: it is named, and kept aside by
// the next save.
void TestScoreFile::readsNoOtherVersion()
{
    const TContents contents = Read("zembliki-scores 1\n"
                                    "expert\t50\t2026-12-16T09:00:00Z\t-\tOla\n"
                                    "beginner\t10\t2026-12-16T07:00:00Z\t7\tJan\n");
    QCOMPARE(contents.Damage.Kind, TScoreProblem::spOtherVersion);
    // These lines start with the level instead of a number, so none of them reads as a result. A
    // line that does fit is kept even under a foreign version, as the row "a newer version" shows.
    QVERIFY(contents.Table.IsEmpty());
}

// Whatever is wrong, every line that is a result is kept, and the damage is
// named.
void TestScoreFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Handed to Read as its second argument: true says that the bytes stop where reading stopped,
    // not where the file ends.
    QTest::addColumn<bool>("cut");
    QTest::addColumn<TScoreProblem::TKind>("damage");
    // Counted from 1 with the version line as the first; 0 where the damage is not that of one
    // line.
    QTest::addColumn<int>("badLine");
    QTest::addColumn<QList<int>>("kept");

    // The order is by level, intermediate before expert, whichever line comes first in the file.
    const QList<int> both{340, -20};
    QTest::newRow("sound") << Header + Good1 + Good2 << false << TScoreProblem::spNone << 0 << both;
    QTest::newRow("empty: no results yet") << QByteArray() << false << TScoreProblem::spNone << 0 << QList<int>{};
    QTest::newRow("Windows line ends") << QByteArray(Header + Good1 + Good2).replace("\n", "\r\n") << false
                                       << TScoreProblem::spNone << 0 << both;
    QTest::newRow("blank lines") << Header + "\n" + Good1 + "\n\n" + Good2 << false << TScoreProblem::spNone << 0
                                 << both;

    QTest::newRow("cut in a record") << Header + Good1 + Good2.left(20) << false << TScoreProblem::spBadLine << 3
                                     << QList<int>{340};
    // Without "ski" and the line end the rest still reads as a result, for "Jan Kowal". It is
    // kept, yet the missing line end marks the line as damaged, since the name may have lost its
    // tail.
    QTest::newRow("cut in the last name")
        << Header + Good2 + Good1.left(Good1.size() - 4) << false << TScoreProblem::spBadLine << 3 << both;
    // The two bytes taken off are the line end and the second half of "ć". What is left is not
    // valid UTF-8, so here the result itself is lost.
    QTest::newRow("cut in a letter of the last name")
        << Header + Good1 + Good2.left(Good2.size() - 2) << false << TScoreProblem::spBadLine << 3 << QList<int>{340};
    QTest::newRow("cut in the version line")
        << QByteArray("zembliki-sc") << false << TScoreProblem::spNoVersion << 0 << QList<int>{};
    QTest::newRow("no version line") << Good1 + Good2 << false << TScoreProblem::spNoVersion << 0 << both;
    QTest::newRow("another version line")
        << "zembliki-scores 0\n" + Good1 << false << TScoreProblem::spNoVersion << 0 << QList<int>{340};
    QTest::newRow("a newer version") << "zembliki-scores 4\n" + Good3 + "9\texpert\t1\t2\t3\t4\t5\t6\t7\n"
                                     << false << TScoreProblem::spOtherVersion << 0 << QList<int>{340};
    // The length is given because the bytes include zeros, at which a plain literal would end.
    QTest::newRow("random bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18) << false
                                  << TScoreProblem::spNoVersion << 0 << QList<int>{};
    // The half line at the end comes from the limit, so it is dropped without being called a bad
    // line. With `cut` false the same tail would be one, as in "cut in a record".
    QTest::newRow("too large") << Header + Good1 + Good2 + "4\tintermediate\t1\t2026" << true
                               << TScoreProblem::spTooLarge << 0 << both;
    QTest::newRow("a line longer than any result")
        << Header + Good1 + QByteArray(5000, 'x') + "\n" + Good2 << false << TScoreProblem::spBadLine << 3 << both;
    // Good2 takes the number 3 of Good1. Both results stay; the clash is just reported.
    QTest::newRow("two results with one number") << Header + Good1 + QByteArray(Good2).replace("8\t", "3\t") << false
                                                 << TScoreProblem::spRepeatedNumber << 0 << both;
    // Eleven results have 0 to 10 points, and the one with 0 finds no place.
    QTest::newRow("more than ten of a level")
        << ManyResults(11) << false << TScoreProblem::spExtraResults << 0 << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

    // The bad line stands third, between two good ones, so the row also proves that reading goes
    // on after it. The lines given here use the number 5, free in both neighbours, so that no
    // clash of numbers hides the fault under test.
    const auto badField = [&](const char *name, const QByteArray &line) {
        QTest::newRow(name) << Header + Good1 + line + "\n" + Good2 << false << TScoreProblem::spBadLine << 3 << both;
    };
    badField("no number", "\texpert\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("number 0", "0\texpert\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("a line of the first version", "expert\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("unknown level", "5\tmaster\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("level in Polish", "5\tEkspert\t340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points not a number", "5\texpert\t3x0\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points with a plus", "5\texpert\t+340\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points out of range", "5\texpert\t99999999999\t2026-12-16T08:45:27Z\t-\tJan");
    // One more than the largest 32-bit int, 2147483647, which a row further down keeps.
    badField("points just out of range", "5\texpert\t2147483648\t2026-12-16T08:45:27Z\t-\tJan");
    badField("points empty", "5\texpert\t\t2026-12-16T08:45:27Z\t-\tJan");
    badField("a date that is no date", "5\texpert\t340\t2026-02-30T08:45:27Z\t-\tJan");
    badField("a date in another form", "5\texpert\t340\t16.12.2026 08:45\t-\tJan");
    badField("a date not in UTC", "5\texpert\t340\t2026-12-16T08:45:27+01:00\t-\tJan");
    badField("a negative seed", "5\texpert\t340\t2026-12-16T08:45:27Z\t-1\tJan");
    badField("a seed out of range", "5\texpert\t340\t2026-12-16T08:45:27Z\t4294967296\tJan");
    badField("no name", "5\texpert\t340\t2026-12-16T08:45:27Z\t-\t");
    badField("a field missing", "5\texpert\t340\t2026-12-16T08:45:27Z\tJan");
    // Seven fields are right in version 3 but one too many here: the version line decides how many
    // a line must have.
    badField("a field too many", "5\texpert\t340\t2026-12-16T08:45:27Z\t-\tJan\tKowalski");
    // The byte c3 opens a letter of two bytes, and 28, a bracket, cannot be its second.
    badField("invalid UTF-8 in the name", "5\texpert\t340\t2026-12-16T08:45:27Z\t-\tJ\xc3\x28n");
    badField("a control character in the name", "5\texpert\t340\t2026-12-16T08:45:27Z\t-\tJan\x1b[2J");
    badField("a name too long", "5\texpert\t340\t2026-12-16T08:45:27Z\t-\t" + QByteArray(65, 'a'));
    // Read does not trim or shorten a name; it refuses the line. Names therefore have to be
    // cleaned before they are written.
    badField("a name with spaces around", "5\texpert\t340\t2026-12-16T08:45:27Z\t-\t Jan ");

    // The same for the course field, under a version 3 header. The bad line is third and last, so
    // Good3's 340 points are all that is kept.
    const auto badCourse = [&](const char *name, const QByteArray &course) {
        QTest::newRow(name) << Header3 + Good3 + "5\texpert\t340\t2026-12-16T08:45:27Z\t-\t" + course + "\tJan\n"
                            << false << TScoreProblem::spBadLine << 3 << QList<int>{340};
    };
    badCourse("a course that is no Base64", "AQD*AwwCJg");
    badCourse("a course with padding", "AQDIAwwCJg==");
    // "+" belongs to the standard Base64 alphabet; the file's courses do not use it.
    badCourse("a course of standard Base64", "AQD+AwwCJg");
    // A result without a course has "-" in this field, so an empty one is damage.
    badCourse("an empty course", "");
    badCourse("a course longer than any", QByteArray(6000, 'A'));
    QTest::newRow("a version 3 line under version 2")
        << Header + Good3 << false << TScoreProblem::spBadLine << 2 << QList<int>{};

    // Points that fit are kept at both ends of the range.
    QTest::newRow("points at the ends of the range")
        << Header + "1\tbeginner\t2147483647\t2026-12-16T08:45:27Z\t-\tA\n"
               + "2\tbeginner\t-2147483648\t2026-12-16T08:45:27Z\t-\tB\n"
        << false << TScoreProblem::spNone << 0 << QList<int>{2147483647, -2147483647 - 1};
}

void TestScoreFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(TScoreProblem::TKind, damage);
    QFETCH(int, badLine);
    QFETCH(QList<int>, kept);
    const TContents contents = Read(bytes, cut);
    QCOMPARE(contents.Damage.Kind, damage);
    QCOMPARE(contents.Damage.Line, badLine);
    QCOMPARE(Points(contents.Table), kept);
}

// A file of ten thousand results, far longer than a table, is read to its
// end, keeping the best ten; the rest make it a file to keep aside.
void TestScoreFile::aLongFileIsReadWhole()
{
    const QByteArray bytes = ManyResults(10'000);
    // Guards the test itself: the file has to stay well beyond 64 KiB for the checks below to mean
    // anything.
    QVERIFY(bytes.size() > 64 * 1024);
    const TContents contents = Read(bytes);
    QCOMPARE(contents.Damage.Kind, TScoreProblem::spExtraResults);
    // The 9999 points stand on the last line, so finding them first proves that the file was read
    // to its end.
    QCOMPARE(contents.Table.Level(glExpert).front().Points, 9999);
    QCOMPARE(contents.Table.Level(glExpert).size(), size_t(10));
    QCOMPARE(contents.LastRecorded, std::uint64_t(10'000));
}

// The limit is how much is read: a file of exactly that size is whole.
void TestScoreFile::aFileOfExactlyTheLimitIsWhole()
{
    QByteArray bytes = Header + Good1;
    const QByteArray blank(1000, '\n');
    // Blank lines are no damage, so they can fill the file. The loop stops with at most 1000 bytes
    // still free.
    while (bytes.size() + blank.size() < MaxBytes)
        bytes += blank;
    // Good2 goes to the very end, where losing even one byte would damage its line. The space left
    // must hold it; if it did not, the size check below would fail.
    bytes += QByteArray(MaxBytes - bytes.size() - Good2.size(), '\n') + Good2;
    QCOMPARE(bytes.size(), MaxBytes);
    const TContents contents = Read(bytes, false);
    QCOMPARE(contents.Damage.Kind, TScoreProblem::spNone);
    QCOMPARE(Points(contents.Table), (QList<int>{340, -20}));
}

void TestScoreFile::namesAreOneCleanLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("as it is") << "Łucja Żółć"
                              << "Łucja Żółć";
    QTest::newRow("spaces around") << "  Jan  "
                                   << "Jan";
    // Line breaks and tabs inside the name each become a space, so the words stay apart; the one
    // at the end is trimmed away.
    QTest::newRow("line breaks and tabs, as the field shows them") << "Jan\nKo\twal\u2028ski\r"
                                                                   << "Jan Ko wal ski";
    // The whole sequence has to go: without its escape character alone, "[31m" would stay in the
    // name.
    QTest::newRow("colour, whole sequences") << "\x1b[31mJan\x1b[0m"
                                             << "Jan";
    QTest::newRow("cursor and screen sequences") << "\x1b[2J\x1b[1;31;40mJa\x1b(Bn\x1b"
                                                 << "Jan";
    // A title sequence may end with the bell character or with an escape and a backslash; both
    // forms are here, and the text between goes too.
    QTest::newRow("a window title sequence") << "\x1b]0;kaboom\x07Jan \x1b]2;x\x1b\\Kowalski"
                                             << "Jan Kowalski";
    QTest::newRow("single-character C1 sequences") << QStringLiteral("\u009b31mJan\u009d0;t\u009c") << "Jan";
    QTest::newRow("marks of writing direction")
        << QStringLiteral("\u202eJan\u202c \u2066Ola\u2069\u200f\u061c") << "Jan Ola";
    // The result is never empty, since Read refuses a line without a name.
    QTest::newRow("nothing left") << "\t\n "
                                  << "?";
    // Each of these letters takes two bytes in UTF-8, so the limit of 64 counts characters, not
    // bytes.
    QTest::newRow("sixty-four characters kept") << QString(70, QChar(0x0105)) << QString(64, QChar(0x0105));
    // Of 65 characters the first 64 end with the space. Left there, it would make a name that Read
    // refuses, so trimming has to come after the cut too.
    QTest::newRow("cut before a space: trimmed again")
        << QString(63, QLatin1Char('a')) + QStringLiteral(" b") << QString(63, QLatin1Char('a'));
    // Each of the last two characters takes two UTF-16 units. The 64 kept are 65 units long; a cut
    // at 64 units would split a pair.
    QTest::newRow("characters, not bytes or halves")
        << QString(63, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F43F\U0001F43F")
        << QString(63, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F43F");
}

// A clean name is one the file keeps: written, it reads back as it was.
void TestScoreFile::namesAreOneCleanLine()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(CleanPlayerName(name), clean);
    // Cleaning a clean name must change nothing, or a name would alter with every save.
    QCOMPARE(CleanPlayerName(clean), clean);
    TScoreTable table;
    // The name goes in as it was typed, so the check below also proves that it is cleaned on its
    // way into the file.
    table.Add({glExpert, 1, 0, name.toStdString(), std::nullopt, 1});
    const TContents contents = Read(Write(table));
    QCOMPARE(contents.Damage.Kind, TScoreProblem::spNone);
    QCOMPARE(QString::fromStdString(contents.Table.Level(glExpert).front().Player), clean);
}

// However long a pasted name, only its start is looked at.
void TestScoreFile::aHugeNameIsCleanedFromItsStart()
{
    const QString huge = QStringLiteral("  Jan\x1b[31m ") + QString(50 * 1024 * 1024, QLatin1Char('x'));
    // The leading spaces and the colour sequence do not count towards the 64: "Jan " is four
    // characters, and sixty of the letters fill the rest.
    QCOMPARE(CleanPlayerName(huge), QStringLiteral("Jan ") + QString(60, QLatin1Char('x')));
}

// A file mended by hand may hold marks of writing direction in a name; the
// file keeps them, but they never turn a shown name, or its row, around.
void TestScoreFile::namesAreShownWithoutDirectionMarks()
{
    const QByteArray name = QStringLiteral("\u202eJan\u2067 Ola").toUtf8();
    const TContents contents = Read(Header + "1\texpert\t5\t2026-12-16T08:45:27Z\t-\t" + name + "\n");
    // Unlike control characters, marks of direction do not make a line bad, so taking them out is
    // left to ShownPlayerName.
    QCOMPARE(contents.Damage.Kind, TScoreProblem::spNone);
    QCOMPARE(ShownPlayerName(contents.Table.Level(glExpert).front().Player), QStringLiteral("Jan Ola"));
}

void TestScoreFile::playerNameFromTheAccount_data()
{
    QTest::addColumn<QByteArray>("gecos");
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<QString>("name");
    const QByteArray utf8 = "UTF-8";
    QTest::newRow("as adduser writes it")
        << QByteArray("Jan Kowalski,,,") << QByteArray("jan") << utf8 << "Jan Kowalski";
    QTest::newRow("room and telephone") << QByteArray("Łucja Żółć,12,555-1234,") << QByteArray("lucja") << utf8
                                        << "Łucja Żółć";
    QTest::newRow("no commas") << QByteArray("Jan Kowalski") << QByteArray("jan") << utf8 << "Jan Kowalski";
    // The name is what stands before the first comma; when nothing is left of it after cleaning,
    // the login name takes its place.
    QTest::newRow("no full name") << QByteArray(",,,") << QByteArray("jan") << utf8 << "jan";
    QTest::newRow("empty") << QByteArray() << QByteArray("root") << utf8 << "root";
    QTest::newRow("only spaces") << QByteArray("   ,") << QByteArray("jan") << utf8 << "jan";
    QTest::newRow("control characters only") << QByteArray("\x1b\x07,") << QByteArray("jan") << utf8 << "jan";
    QTest::newRow("no login either") << QByteArray() << QByteArray() << utf8 << "?";
    // The "d" is written as \x64 because a plain one after \xf3 would be read as a further digit
    // of that escape.
    QTest::newRow("Latin-2 under a Latin-2 locale") << QByteArray("Pawe\xb3 \xa3\xf3\x64\xbc,,,") << QByteArray("pawel")
                                                    << QByteArray("ISO-8859-2") << QStringLiteral("Paweł Łódź");
    // Bytes that are valid UTF-8 are read as such before the locale's codeset is tried; read as
    // Latin-2, they would give other letters.
    QTest::newRow("UTF-8 under a Latin-2 locale")
        << QByteArray("Łucja,,,") << QByteArray("lucja") << QByteArray("ISO-8859-2") << QStringLiteral("Łucja");
    // These bytes are not valid UTF-8 and the codeset offers no other reading, so the login name
    // is used rather than a garbled one.
    QTest::newRow("Latin-2 under a UTF-8 locale: the login name")
        << QByteArray("Pawe\xb3 \xa3\xf3\x64\xbc,,,") << QByteArray("pawel") << utf8 << "pawel";
    // ANSI_X3.4-1968 is the name the C locale gives for ASCII, which has no letter for the byte
    // b3.
    QTest::newRow("Latin-2 under the C locale: the login name")
        << QByteArray("Pawe\xb3,,,") << QByteArray("pawel") << QByteArray("ANSI_X3.4-1968") << "pawel";
}

void TestScoreFile::playerNameFromTheAccount()
{
    QFETCH(QByteArray, gecos);
    QFETCH(QByteArray, login);
    QFETCH(QByteArray, codeset);
    QFETCH(QString, name);
    QCOMPARE(PlayerNameFromAccount(gecos, login, codeset), name);
}

// No application object is made: the tests call functions on bytes and strings and need no event
// loop.
QTEST_APPLESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
