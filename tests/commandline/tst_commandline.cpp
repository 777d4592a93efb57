// The command line as the program reads it before any window exists: what
// each set of arguments asks for, and the one line that names a mistake.

#include "commandline.h"
#include "quoting.h"

#include <QTest>

#include <vector>

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for its namesake, which then runs once per row, so the two names
// must stay in step.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatThePlayerAsked_data();
    void readsWhatThePlayerAsked();
    void readsWhatToWatchOrExport();
    void readsTheWindowPosition_data();
    void readsTheWindowPosition();
    void quotesWhatItEchoes_data();
    void quotesWhatItEchoes();
    void helpListsEveryOption();
    void versionIsTheProjectVersion();
};

namespace {

// Stands for "no seed given" in the seed column. Seeds run from 0 to 4294967295, so -1 in a qint64
// cannot be mistaken for one, not even for seed 0.
constexpr qint64 NoSeed = -1;

// Builds an argv as main() would get it, with the program's name at index 0, so the player's first
// argument has index 1. The buffers are gone once this returns, so what the result carries has to
// be values or indices, not pointers into argv.
TCommandLine Read(const QStringList &arguments)
{
    std::vector<QByteArray> storage{QByteArrayLiteral("zembliki")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toUtf8());
    // The pointers are gathered in a second pass, when storage has stopped growing, so no
    // reallocation falls between taking a pointer and using it.
    std::vector<const char *> argv;
    for (const QByteArray &argument : storage)
        argv.push_back(argument.constData());
    // Unlike main()'s argv, this array has no null pointer after the last argument; the reader has
    // to go by the count.
    return ReadCommandLine(int(argv.size()), argv.data());
}

} // namespace

// An empty `wrong` column means the line is right; otherwise it is a piece
// of the one-line message.
void TestCommandLine::readsWhatThePlayerAsked_data()
{
    // The column names and types must match the QFETCH lines of the test below, or the fetch fails
    // when the test runs.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<QString>("wrong");
    // The actions are held as int because the column is int. The local `wrong` is an action, not
    // the text column of the same name.
    const int play = TCommandLine::caPlay, help = TCommandLine::caHelp, version = TCommandLine::caVersion,
              scores = TCommandLine::caScores, wrong = TCommandLine::caWrong;

    QTest::newRow("nothing") << QStringList{} << play << NoSeed << "";
    QTest::newRow("--help") << QStringList{"--help"} << help << NoSeed << "";
    QTest::newRow("-h") << QStringList{"-h"} << help << NoSeed << "";
    QTest::newRow("--version") << QStringList{"--version"} << version << NoSeed << "";
    QTest::newRow("-v") << QStringList{"-v"} << version << NoSeed << "";
    QTest::newRow("--scores") << QStringList{"--scores"} << scores << NoSeed << "";
    // The seed column stays NoSeed although 5 is given: the test compares seeds only in rows that
    // play.
    QTest::newRow("--scores after a seed") << QStringList{"--seed", "5", "--scores"} << scores << NoSeed << "";
    // --scores takes no value, so the message names the whole argument, equals sign included, as
    // an unknown option.
    QTest::newRow("a value on --scores") << QStringList{"--scores=expert"} << wrong << NoSeed
                                         << "Nieznana opcja „--scores=expert”";
    QTest::newRow("--seed N") << QStringList{"--seed", "42"} << play << qint64(42) << "";
    QTest::newRow("--seed=N") << QStringList{"--seed=7"} << play << qint64(7) << "";
    QTest::newRow("seed 0") << QStringList{"--seed", "0"} << play << qint64(0) << "";
    // 2^32 - 1, the largest value a 32-bit unsigned holds.
    QTest::newRow("largest seed") << QStringList{"--seed", "4294967295"} << play << qint64(4294967295) << "";
    QTest::newRow("last seed wins") << QStringList{"--seed", "1", "--seed", "2"} << play << qint64(2) << "";

    // One past the largest seed. Cut to 32 bits it would become 0, a valid seed, so it has to be
    // refused before any narrowing.
    QTest::newRow("seed too large") << QStringList{"--seed", "4294967296"} << wrong << NoSeed
                                    << "„4294967296” nie jest poprawnym ziarnem";
    // What follows --seed is its value even with a dash in front: the complaint is about a bad
    // seed, not an unknown option -1.
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << wrong << NoSeed << "„-1” nie jest";
    QTest::newRow("fraction") << QStringList{"--seed", "1.5"} << wrong << NoSeed << "„1.5” nie jest";
    QTest::newRow("word") << QStringList{"--seed", "abc"} << wrong << NoSeed << "„abc” nie jest";
    // The C library's strtoul family skips leading spaces and would read 12 here; the command line
    // must not.
    QTest::newRow("spaces") << QStringList{"--seed", " 12"} << wrong << NoSeed << "„ 12” nie jest";
    // An empty value after the equals sign is a bad seed, told apart from a missing one, which has
    // its own message in the row "seed missing".
    QTest::newRow("empty seed") << QStringList{"--seed="} << wrong << NoSeed << "„” nie jest";
    // The player's value stays as typed: no placeholder of the message's
    // inside it is filled.
    QTest::newRow("a placeholder as the seed")
        << QStringList{"--seed", "%1"} << wrong << NoSeed
        << "„%1” nie jest poprawnym ziarnem: potrzebna liczba całkowita od 0 do 4294967295. Zobacz";
    // Chained QString::arg() calls search text already put in, so a typed %2 could be filled by
    // the next call. The expected piece runs on past the range to catch that.
    QTest::newRow("the next placeholder as the seed")
        << QStringList{"--seed=%2"} << wrong << NoSeed
        << "„%2” nie jest poprawnym ziarnem: potrzebna liczba całkowita od 0 do 4294967295. Zobacz";
    QTest::newRow("a placeholder in an option")
        << QStringList{"--%1"} << wrong << NoSeed << "zembliki: Nieznana opcja „--%1”. Zobacz";
    QTest::newRow("seed missing") << QStringList{"--seed"} << wrong << NoSeed << "Opcja „--seed” wymaga liczby";

    // Qt's own options are the application object's to take.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << play << NoSeed << "";
    QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << play << NoSeed << "";
    // The option's value has to be stepped over with it, so that reading goes on at --seed.
    QTest::newRow("-style and a seed") << QStringList{"-style", "fusion", "--seed", "3"} << play << qint64(3) << "";
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << play << NoSeed << "";
    QTest::newRow("-reverse") << QStringList{"-reverse"} << play << NoSeed << "";
    // Here --help is the window title, the value of the Qt option before it, so the game starts
    // instead of printing help.
    QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "--help"} << play << NoSeed << "";
    QTest::newRow("-display") << QStringList{"-display", ":1"} << play << NoSeed << "";
    QTest::newRow("Qt option without value")
        << QStringList{"-platform"} << wrong << NoSeed << "Opcja „-platform” wymaga wartości";

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << wrong << NoSeed
                                    << "Nieznana opcja „--frobnicate”";
    QTest::newRow("unknown short option") << QStringList{"-x"} << wrong << NoSeed << "Nieznana opcja „-x”";
    QTest::newRow("value on --version") << QStringList{"--version=2"} << wrong << NoSeed
                                        << "Nieznana opcja „--version=2”";
    // The first bare argument is the course file to watch; a second one is refused, and the
    // message names the second.
    QTest::newRow("a second file") << QStringList{"gra.zembliki", "plik.txt"} << wrong << NoSeed
                                   << "Nieoczekiwany argument „plik.txt”";
    // The file already given counts as the one to watch, so it is the value of --replay that is
    // one too many.
    QTest::newRow("a file and --replay") << QStringList{"gra.zembliki", "--replay", "-"} << wrong << NoSeed
                                         << "Nieoczekiwany argument „-”";
    QTest::newRow("argument that steers the terminal")
        << QStringList{"--\x1b[2J\nx"} << wrong << NoSeed << "Nieznana opcja „--\\x1B[2J\\nx”";
    QTest::newRow("unreadable geometry") << QStringList{"-geometry", "+1+2+3"} << wrong << NoSeed
                                         << "„+1+2+3” nie jest poprawną geometrią okna";
    // After -- the dash loses its meaning: --help becomes the file to watch, which makes x the
    // second file.
    QTest::newRow("after --, a second file")
        << QStringList{"--", "--help", "x"} << wrong << NoSeed << "Nieoczekiwany argument „x”";
    QTest::newRow("--export-course without a result")
        << QStringList{"--export-course"} << wrong << NoSeed << "Opcja „--export-course” wymaga wartości";
    QTest::newRow("--export-course of no level")
        << QStringList{"--export-course", "master:1"} << wrong << NoSeed
        << "„master:1” nie jest wynikiem w postaci beginner:1, intermediate:2 albo expert:3 (miejsce od 1 do 10)";
    // Ten is the last place; readsWhatToWatchOrExport() has expert:10 accepted.
    QTest::newRow("--export-course of place 11")
        << QStringList{"--export-course", "expert:11"} << wrong << NoSeed
        << "„expert:11” nie jest wynikiem w postaci beginner:1, intermediate:2 albo expert:3 (miejsce od 1 do 10)";

    // The first of them decides, as with every GNU program.
    QTest::newRow("help, then a mistake") << QStringList{"--help", "--frobnicate"} << help << NoSeed << "";
    QTest::newRow("a mistake, then help")
        << QStringList{"--frobnicate", "--help"} << wrong << NoSeed << "„--frobnicate”";
    QTest::newRow("version, then help") << QStringList{"-v", "-h"} << version << NoSeed << "";
    // Reading stops at --scores: on a line that plays, plik.txt would have been taken as a file to
    // watch.
    QTest::newRow("scores, then a mistake") << QStringList{"--scores", "plik.txt"} << scores << NoSeed << "";
}

// Compares the action in each row, the seed only where the game is to be played, and then either
// an empty error or the message's wording and frame.
void TestCommandLine::readsWhatThePlayerAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(qint64, seed);
    QFETCH(QString, wrong);

    const TCommandLine read = Read(arguments);
    QCOMPARE(int(read.Action), action);
    // A missing seed is turned into NoSeed, so a row that expects none fails if a seed of 0 turns
    // up instead.
    if (action == TCommandLine::caPlay)
        QCOMPARE(read.Seed ? qint64(*read.Seed) : NoSeed, seed);
    const QString error = QString::fromStdString(read.Error);
    if (wrong.isEmpty()) {
        QVERIFY(error.isEmpty());
        return;
    }
    // One line: who speaks, what is wrong, where to look; sentences, as in
    // the windows.
    QVERIFY2(error.contains(wrong), qPrintable(error));
    QVERIFY(error.startsWith(QStringLiteral("zembliki: ")));
    QVERIFY(error.endsWith(QStringLiteral("Zobacz „zembliki --help”.")));
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

// Qt's -qwindowgeometry and X11's -geometry, with one dash or two: the
// position is the game's to apply, and the size is left aside. Neither goes
// on to the application object; Qt's other options do.
void TestCommandLine::readsTheWindowPosition_data()
{
    // An empty position means that none was read. The last column holds the arguments left for Qt,
    // without the program's name.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("position"); // x,y with + or - as in X11's geometry
    QTest::addColumn<QStringList>("forQt");

    QTest::newRow("none") << QStringList{"-style", "fusion"} << "" << QStringList{"-style", "fusion"};
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "+100+50"} << "+100+50" << QStringList{};
    // The size 300x200 is dropped and +0+7 kept; zero is a real offset, not a missing one.
    QTest::newRow("--qwindowgeometry with a size")
        << QStringList{"--qwindowgeometry", "300x200+0+7"} << "+0+7" << QStringList{};
    // -0 is the right edge itself while +0 is the left one, so the sign must be kept apart from
    // the number, which cannot hold it.
    QTest::newRow("-geometry from the far edges") << QStringList{"-geometry", "-0-20"} << "-0-20" << QStringList{};
    // The size may be written with a capital X as well.
    QTest::newRow("mixed edges, X11's leading =")
        << QStringList{"-geometry", "=640X480-5+6"} << "-5+6" << QStringList{};
    // A size without a position leaves nothing to apply, yet the option is still withheld from Qt.
    QTest::newRow("size alone") << QStringList{"-geometry", "640x480"} << "" << QStringList{};
    // The two spellings set the same position, so a later -qwindowgeometry replaces an earlier
    // -geometry. The game's own --seed does not reach Qt either.
    QTest::newRow("the last one wins") << QStringList{"-geometry",        "+1+1", "-display", ":1",
                                                      "-qwindowgeometry", "+2+2", "--seed",   "3"}
                                       << "+2+2" << QStringList{"-display", ":1"};
    // As the title's value, -geometry is plain text and goes on to Qt together with its option.
    QTest::newRow("geometry as another option's value")
        << QStringList{"-qwindowtitle", "-geometry"} << "" << QStringList{"-qwindowtitle", "-geometry"};
}

void TestCommandLine::readsTheWindowPosition()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, position);
    QFETCH(QStringList, forQt);

    const TCommandLine read = Read(arguments);
    QCOMPARE(int(read.Action), int(TCommandLine::caPlay));
    // Stays null when no position was read; QString compares null and empty as equal, so it
    // matches a row's "".
    QString shown;
    if (read.Position)
        shown = QStringLiteral("%1%2%3%4")
                    .arg(read.Position->FromRight ? '-' : '+')
                    .arg(read.Position->X)
                    .arg(read.Position->FromBottom ? '-' : '+')
                    .arg(read.Position->Y);
    QCOMPARE(shown, position);

    // QtArguments holds indices into argv, so the same list is rebuilt here, the program's name
    // first. In the row "the last one wins" the indices 0, 3 and 4 give zembliki, -display and :1.
    QStringList given{QStringLiteral("zembliki")};
    given << arguments;
    QStringList passed;
    // value() gives an empty string for an index out of range, so a wrong index shows as a failed
    // comparison and not as a crash.
    for (const int index : read.QtArguments)
        passed << given.value(index);
    // The program's name has to be among the indices, since a Qt application object expects it as
    // the first argument.
    QCOMPARE(passed, QStringList{QStringLiteral("zembliki")} << forQt);
}

// What the one-line messages echo: escaped where it could break the line or
// steer the terminal, shortened where it is long.
void TestCommandLine::quotesWhatItEchoes_data()
{
    // Bytes, not QString, because several rows hold sequences that are not valid UTF-8 and would
    // be changed by a conversion.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain") << QByteArray("--frobnicate") << "„--frobnicate”";
    QTest::newRow("Polish letters") << QByteArray("żółć") << "„żółć”";
    QTest::newRow("empty") << QByteArray() << "„”";
    QTest::newRow("newline, tab, return") << QByteArray("a\nb\tc\rd") << "„a\\nb\\tc\\rd”";
    QTest::newRow("escape sequence") << QByteArray("\x1b[2J\x1b[31m") << "„\\x1B[2J\\x1B[31m”";
    QTest::newRow("DEL and a control character") << QByteArray("\x7f\x01") << "„\\x7F\\x01”";
    // U+009B does the work of ESC [ in one character on terminals that heed C1 codes. The literal
    // is split because the digit 2 would otherwise be read as part of the hex escape.
    QTest::newRow("C1 control") << QByteArray("\xc2\x9b"
                                              "2J")
                                << "„\\u009B2J”";
    QTest::newRow("right-to-left override") << QByteArray("\xe2\x80\xae"
                                                          "abc")
                                            << "„\\u202Eabc”";
    // Every other mark, embedding, override and isolate of direction, and
    // the line and paragraph separators.
    QTest::newRow("Arabic letter mark") << QByteArray("\xd8\x9c") << "„\\u061C”";
    QTest::newRow("left-to-right mark") << QByteArray("\xe2\x80\x8e") << "„\\u200E”";
    QTest::newRow("right-to-left mark") << QByteArray("\xe2\x80\x8f") << "„\\u200F”";
    QTest::newRow("line separator") << QByteArray("\xe2\x80\xa8") << "„\\u2028”";
    QTest::newRow("paragraph separator") << QByteArray("\xe2\x80\xa9") << "„\\u2029”";
    QTest::newRow("left-to-right embedding") << QByteArray("\xe2\x80\xaa") << "„\\u202A”";
    QTest::newRow("right-to-left embedding") << QByteArray("\xe2\x80\xab") << "„\\u202B”";
    QTest::newRow("pop directional formatting") << QByteArray("\xe2\x80\xac") << "„\\u202C”";
    QTest::newRow("left-to-right override") << QByteArray("\xe2\x80\xad") << "„\\u202D”";
    QTest::newRow("left-to-right isolate") << QByteArray("\xe2\x81\xa6") << "„\\u2066”";
    QTest::newRow("right-to-left isolate") << QByteArray("\xe2\x81\xa7") << "„\\u2067”";
    QTest::newRow("first strong isolate") << QByteArray("\xe2\x81\xa8") << "„\\u2068”";
    QTest::newRow("pop directional isolate") << QByteArray("\xe2\x81\xa9") << "„\\u2069”";
    // Their neighbours are plain characters.
    QTest::newRow("zero width joiner") << QByteArray("a\xe2\x80\x8d"
                                                     "b")
                                       << "„a\u200Db”";
    // U+2060 lies between the escaped U+202E and U+2066, so a range drawn too wide would show up
    // here.
    QTest::newRow("word joiner") << QByteArray("\xe2\x81\xa0") << "„\u2060”";
    // A typed backslash is doubled, which keeps the typed text \x1B distinct from a real escape
    // byte shown as \x1B.
    QTest::newRow("backslash") << QByteArray("a\\x1B") << "„a\\\\x1B”";
    QTest::newRow("stray byte") << QByteArray("a\xff"
                                              "b")
                                << "„a\\xFFb”";
    QTest::newRow("cut-off character") << QByteArray("a\xc3") << "„a\\xC3”";
    // C0 AF is a two-byte spelling of the slash that UTF-8 forbids, so it is shown byte by byte
    // and not decoded. The surrogate in the next row is forbidden likewise.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << "„\\xC0\\xAF”";
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << "„\\xED\\xA0\\x80”";
    // The limit of 64 counts what stands between the quotation marks; the ellipsis of a shortened
    // text comes on top of it.
    QTest::newRow("64 characters stay whole") << QByteArray(64, 'a') << "„" + QString(64, 'a') + "”";
    QTest::newRow("65 are shortened") << QByteArray(65, 'a') << "„" + QString(64, 'a') + "…”";
    QTest::newRow("131 KB") << QByteArray(131072, 'a') << "„" + QString(64, 'a') + "…”";
    // The newline becomes two characters, \n, and 62 + 2 = 64 just fits.
    QTest::newRow("no escape cut in half") << QByteArray(62, 'a') + "\n"
                                           << "„" + QString(62, 'a') + "\\n”";
    // 63 + 2 = 65 is one too many. The escape is dropped whole, leaving 63 letters, since half of
    // it would be a lone backslash.
    QTest::newRow("an escape past the end") << QByteArray(63, 'a') + "\n"
                                            << "„" + QString(63, 'a') + "…”";
}

void TestCommandLine::quotesWhatItEchoes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(Quoted(text.toStdString())), quoted);
}

// A course file to watch, alone or after --replay, the options beside it
// read as ever; --export-course and --check-scores answer at once.
void TestCommandLine::readsWhatToWatchOrExport()
{
    const TCommandLine alone = Read({QStringLiteral("--seed"), QStringLiteral("7"), QStringLiteral("gra.zembliki")});
    QCOMPARE(alone.Action, TCommandLine::caPlay);
    QCOMPARE(alone.ReplayFile, std::optional<std::string>("gra.zembliki"));
    QCOMPARE(alone.Seed, std::optional<unsigned>(7));
    // The value of --replay may begin with a dash, so such a file needs no -- before it.
    const TCommandLine named = Read({QStringLiteral("--replay"), QStringLiteral("-x.zembliki")});
    QCOMPARE(named.ReplayFile, std::optional<std::string>("-x.zembliki"));
    QCOMPARE(Read({QStringLiteral("--"), QStringLiteral("--help")}).ReplayFile, std::optional<std::string>("--help"));

    // Checks that the level's word and the place are split at the colon and both arrive, with the
    // highest place allowed.
    const TCommandLine exported = Read({QStringLiteral("--export-course"), QStringLiteral("expert:10")});
    QCOMPARE(exported.Action, TCommandLine::caExportCourse);
    QCOMPARE(exported.ExportLevel, glExpert);
    QCOMPARE(exported.ExportPlace, 10);
    QCOMPARE(Read({QStringLiteral("--check-scores")}).Action, TCommandLine::caCheckScores);
}

// The list is kept by hand, so a new option needs an entry here too. The texts are the Polish
// ones, as this test installs no translator.
void TestCommandLine::helpListsEveryOption()
{
    const QString help = QString::fromStdString(HelpText());
    QVERIFY(help.startsWith(QStringLiteral("Użycie: zembliki [OPCJA...] [PLIK]\n")));
    // On failure the message names the entry that was not found. The entries are plain ASCII, as
    // QLatin1String needs here.
    for (const char *option :
         {"-h, --help", "-v, --version", "--scores", "--check-scores", "--export-course", "--replay PLIK",
          "--seed LICZBA", "-platform", "F1", "F2", "F3", "F4", "~/.local/share/zembliki/scores.txt"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QVERIFY(help.endsWith(QLatin1Char('\n')));
}

void TestCommandLine::versionIsTheProjectVersion()
{
    // ZEMBLIKI_VERSION must be a string literal set by the build: it is joined to the name at
    // compile time.
    QCOMPARE(QString::fromStdString(VersionText()), QStringLiteral("zembliki " ZEMBLIKI_VERSION));
}

// Creates no application object, so the reading, quoting and help text are shown to work without
// one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
