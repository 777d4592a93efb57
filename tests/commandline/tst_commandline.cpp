// The command line as the program reads it before any window exists: what
// each set of arguments asks for, and the one line that names a mistake.

#include "commandline.h"

#include <QTest>

#include <vector>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatThePlayerAsked_data();
    void readsWhatThePlayerAsked();
    void helpListsEveryOption();
    void versionIsTheProjectVersion();
};

namespace {

constexpr qint64 NoSeed = -1;

TCommandLine Read(const QStringList &arguments)
{
    std::vector<QByteArray> storage{QByteArrayLiteral("zembliki")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<const char *> argv;
    for (const QByteArray &argument : storage)
        argv.push_back(argument.constData());
    return ReadCommandLine(int(argv.size()), argv.data());
}

} // namespace

// An empty `wrong` column means the line is right; otherwise it is a piece
// of the one-line message.
void TestCommandLine::readsWhatThePlayerAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<qint64>("seed");
    QTest::addColumn<QString>("wrong");
    const int play = TCommandLine::caPlay, help = TCommandLine::caHelp, version = TCommandLine::caVersion,
              scores = TCommandLine::caScores, wrong = TCommandLine::caWrong;

    QTest::newRow("nothing") << QStringList{} << play << NoSeed << "";
    QTest::newRow("--help") << QStringList{"--help"} << help << NoSeed << "";
    QTest::newRow("-h") << QStringList{"-h"} << help << NoSeed << "";
    QTest::newRow("--version") << QStringList{"--version"} << version << NoSeed << "";
    QTest::newRow("-v") << QStringList{"-v"} << version << NoSeed << "";
    QTest::newRow("--scores") << QStringList{"--scores"} << scores << NoSeed << "";
    QTest::newRow("--scores after a seed") << QStringList{"--seed", "5", "--scores"} << scores << NoSeed << "";
    QTest::newRow("a value on --scores") << QStringList{"--scores=expert"} << wrong << NoSeed
                                         << "nieznana opcja „--scores=expert”";
    QTest::newRow("--seed N") << QStringList{"--seed", "42"} << play << qint64(42) << "";
    QTest::newRow("--seed=N") << QStringList{"--seed=7"} << play << qint64(7) << "";
    QTest::newRow("seed 0") << QStringList{"--seed", "0"} << play << qint64(0) << "";
    QTest::newRow("largest seed") << QStringList{"--seed", "4294967295"} << play << qint64(4294967295) << "";
    QTest::newRow("last seed wins") << QStringList{"--seed", "1", "--seed", "2"} << play << qint64(2) << "";

    QTest::newRow("seed too large") << QStringList{"--seed", "4294967296"} << wrong << NoSeed
                                    << "„4294967296” nie jest poprawnym ziarnem";
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << wrong << NoSeed << "„-1” nie jest";
    QTest::newRow("fraction") << QStringList{"--seed", "1.5"} << wrong << NoSeed << "„1.5” nie jest";
    QTest::newRow("word") << QStringList{"--seed", "abc"} << wrong << NoSeed << "„abc” nie jest";
    QTest::newRow("spaces") << QStringList{"--seed", " 12"} << wrong << NoSeed << "„ 12” nie jest";
    QTest::newRow("empty seed") << QStringList{"--seed="} << wrong << NoSeed << "„” nie jest";
    QTest::newRow("seed missing") << QStringList{"--seed"} << wrong << NoSeed << "opcja „--seed” wymaga liczby";

    // Qt's own options are the application object's to take.
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"} << play << NoSeed << "";
    QTest::newRow("--platform") << QStringList{"--platform", "xcb"} << play << NoSeed << "";
    QTest::newRow("-style and a seed") << QStringList{"-style", "fusion", "--seed", "3"} << play << qint64(3) << "";
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << play << NoSeed << "";
    QTest::newRow("-reverse") << QStringList{"-reverse"} << play << NoSeed << "";
    QTest::newRow("-qwindowtitle") << QStringList{"-qwindowtitle", "--help"} << play << NoSeed << "";
    QTest::newRow("-display") << QStringList{"-display", ":1"} << play << NoSeed << "";
    QTest::newRow("Qt option without value")
        << QStringList{"-platform"} << wrong << NoSeed << "opcja „-platform” wymaga wartości";

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << wrong << NoSeed
                                    << "nieznana opcja „--frobnicate”";
    QTest::newRow("unknown short option") << QStringList{"-x"} << wrong << NoSeed << "nieznana opcja „-x”";
    QTest::newRow("value on --version") << QStringList{"--version=2"} << wrong << NoSeed
                                        << "nieznana opcja „--version=2”";
    QTest::newRow("stray argument") << QStringList{"plik.txt"} << wrong << NoSeed
                                    << "nieoczekiwany argument „plik.txt”";
    QTest::newRow("lone dash") << QStringList{"-"} << wrong << NoSeed << "nieoczekiwany argument „-”";
    QTest::newRow("after --") << QStringList{"--", "--help"} << wrong << NoSeed << "nieoczekiwany argument „--help”";

    // The first of them decides, as with every GNU program.
    QTest::newRow("help, then a mistake") << QStringList{"--help", "--frobnicate"} << help << NoSeed << "";
    QTest::newRow("a mistake, then help")
        << QStringList{"--frobnicate", "--help"} << wrong << NoSeed << "„--frobnicate”";
    QTest::newRow("version, then help") << QStringList{"-v", "-h"} << version << NoSeed << "";
    QTest::newRow("scores, then a mistake") << QStringList{"--scores", "plik.txt"} << scores << NoSeed << "";
}

void TestCommandLine::readsWhatThePlayerAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(qint64, seed);
    QFETCH(QString, wrong);

    const TCommandLine read = Read(arguments);
    QCOMPARE(int(read.Action), action);
    if (action == TCommandLine::caPlay)
        QCOMPARE(read.Seed ? qint64(*read.Seed) : NoSeed, seed);
    const QString error = QString::fromStdString(read.Error);
    if (wrong.isEmpty()) {
        QVERIFY(error.isEmpty());
        return;
    }
    // One line: who speaks, what is wrong, where to look.
    QVERIFY2(error.contains(wrong), qPrintable(error));
    QVERIFY(error.startsWith(QStringLiteral("zembliki: ")));
    QVERIFY(error.endsWith(QStringLiteral("Zobacz: zembliki --help")));
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

void TestCommandLine::helpListsEveryOption()
{
    const QString help = QString::fromStdString(HelpText());
    QVERIFY(help.startsWith(QStringLiteral("Użycie: zembliki [OPCJA...]\n")));
    for (const char *option : {"-h, --help", "-v, --version", "--scores", "--seed LICZBA", "-platform", "F1", "F2",
                               "F3", "F4", "~/.local/share/zembliki/scores.txt"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
    QVERIFY(help.endsWith(QLatin1Char('\n')));
}

void TestCommandLine::versionIsTheProjectVersion()
{
    QCOMPARE(QString::fromStdString(VersionText()), QStringLiteral("zembliki " ZEMBLIKI_VERSION));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
