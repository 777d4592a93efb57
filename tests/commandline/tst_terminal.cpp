// What the program prints on the player's terminal: in the character set of
// the player's locale, with a plain replacement for what the set cannot
// show. The real program under locales built with localedef is in
// translation/languages.sh.

#include "terminal.h"

#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The conversion is tested with the set given by name, then the choice of the set from the
// environment, and last Print(), which needs both.
class TestTerminal : public QObject
{
    Q_OBJECT

private slots:
    void writesInTheCharacterSet_data();
    void writesInTheCharacterSet();
    void characterSetOfTheLocale_data();
    void characterSetOfTheLocale();
    void printWritesEverything();
    void printSaysWhyNothingCame();
};

namespace {

// Sets the locale variables of the character type for its lifetime.
class TLocaleVariables
{
public:
    // An empty string leaves that variable unset, so a test row can say which of the three exist.
    TLocaleVariables(const char *all, const char *type, const char *lang)
    {
        Set("LC_ALL", all);
        Set("LC_CTYPE", type);
        Set("LANG", lang);
    }
    // Unsets the three variables instead of putting earlier values back, so two of these objects
    // should not overlap.
    ~TLocaleVariables()
    {
        for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"})
            unsetenv(name);
    }
    TLocaleVariables(const TLocaleVariables &) = delete;
    TLocaleVariables &operator=(const TLocaleVariables &) = delete;

private:
    static void Set(const char *name, const char *value)
    {
        // An empty variable and a missing one are different states of the environment; the rows
        // mean the missing one.
        if (*value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
};

} // namespace

void TestTerminal::writesInTheCharacterSet_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("UTF-8 as it is") << QByteArray("Użycie „x”") << QByteArray("UTF-8") << QByteArray("Użycie „x”");
    QTest::newRow("utf8 as it is") << QByteArray("żółć") << QByteArray("utf8") << QByteArray("żółć");
    // In Latin-2 ż is BF, ł is B3 and ą is B1. The literals are split where a following letter
    // such as a would be read as another hex digit.
    QTest::newRow("Latin-2 letters") << QByteArray("Użycie: łap, zanim uciekną") << QByteArray("ISO-8859-2")
                                     << QByteArray("U\xbf"
                                                   "ycie: \xb3"
                                                   "ap, zanim uciekn\xb1");
    // The low opening quotation mark becomes two commas and the upper ones a plain double quote,
    // so the output can be longer than the input.
    QTest::newRow("quotation marks Latin-2 lacks")
        << QByteArray("„x” “y”") << QByteArray("ISO-8859-2") << QByteArray(",,x\" \"y\"");
    QTest::newRow("an ellipsis in ASCII") << QByteArray("abc…") << QByteArray("ASCII") << QByteArray("abc...");
    QTest::newRow("nothing like it: a plain replacement")
        << QByteArray("a中b") << QByteArray("ISO-8859-1") << QByteArray("a?b");
    QTest::newRow("a byte that is not UTF-8") << QByteArray("a\xff"
                                                            "b")
                                              << QByteArray("ISO-8859-2") << QByteArray("a?b");
    // C5 opens a two-byte character whose second byte is missing; the text must not end without a
    // trace of it.
    QTest::newRow("a character cut off at the end")
        << QByteArray("ab\xc5") << QByteArray("ISO-8859-2") << QByteArray("ab?");
    // Long enough to outgrow a small conversion buffer, with a letter at the end that shows
    // whether the last part was converted.
    QTest::newRow("long text") << QByteArray(5000, 'x') + "ż" << QByteArray("ISO-8859-2")
                               << QByteArray(5000, 'x') + "\xbf";
    QTest::newRow("a set iconv does not know: as it is")
        << QByteArray("żółć") << QByteArray("NO-SUCH-SET") << QByteArray("żółć");
}

void TestTerminal::writesInTheCharacterSet()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, set);
    QFETCH(QByteArray, written);
    QCOMPARE(QByteArray::fromStdString(InCharacterSet(utf8.toStdString(), set.toStdString())), written);
}

// Only the C.UTF-8 locale is sure to be installed; the others are not, and
// their names give their sets.
void TestTerminal::characterSetOfTheLocale_data()
{
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QByteArray>("set");

    // Without a locale, and with C or POSIX, the answer is UTF-8 and not ASCII, so Polish letters
    // stay as they are.
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray("UTF-8");
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << QByteArray("UTF-8");
    QTest::newRow("POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX") << QByteArray("UTF-8");
    QTest::newRow("C.UTF-8, installed") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << QByteArray("UTF-8");
    QTest::newRow("Latin-2 by its name") << QByteArray() << QByteArray() << QByteArray("xx_PL.ISO-8859-2")
                                         << QByteArray("ISO-8859-2");
    // The set ends at the @, and what follows is left out.
    QTest::newRow("a modifier") << QByteArray() << QByteArray() << QByteArray("xx_BE.ISO-8859-15@euro")
                                << QByteArray("ISO-8859-15");
    QTest::newRow("no set in the name") << QByteArray() << QByteArray() << QByteArray("xx_PL") << QByteArray("UTF-8");
    QTest::newRow("LC_CTYPE before LANG")
        << QByteArray() << QByteArray("xx_PL.ISO-8859-2") << QByteArray("xx_PL.UTF-8") << QByteArray("ISO-8859-2");
    // LC_ALL decides even when it is just C: the Latin-2 in LC_CTYPE is passed over.
    QTest::newRow("LC_ALL before LC_CTYPE")
        << QByteArray("C") << QByteArray("xx_PL.ISO-8859-2") << QByteArray() << QByteArray("UTF-8");
}

void TestTerminal::characterSetOfTheLocale()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, lang);
    QFETCH(QByteArray, set);
    // Must be set before the set is asked for and live through the comparison, as the destructor
    // clears the variables.
    const TLocaleVariables variables(all.constData(), type.constData(), lang.constData());
    QCOMPARE(QByteArray::fromStdString(TerminalCharacterSet()), set);
}

// After whatever the stream holds, in one piece.
void TestTerminal::printWritesEverything()
{
    // No such locale is expected to be installed, so Latin-2 is taken from the name.
    const TLocaleVariables variables("", "", "xx_PL.ISO-8859-2");
    std::FILE *file = std::tmpfile();
    QVERIFY(file);
    // These bytes may still sit in the stream's buffer when Print() starts, and must come out
    // ahead of its text.
    QVERIFY(std::fputs("held: ", file) >= 0);
    QVERIFY(Print(file, "żółć\n"));
    // Printing nothing counts as success and adds no bytes.
    QVERIFY(Print(file, ""));
    std::rewind(file);
    char read[32] = {};
    const std::size_t length = std::fread(read, 1, sizeof read, file);
    std::fclose(file);
    QCOMPARE(QByteArray(read, int(length)), QByteArray("held: \xbf\xf3\xb3\xe6\n"));
}

void TestTerminal::printSaysWhyNothingCame()
{
    // On Linux a write to /dev/full fails with ENOSPC. The stream itself is buffered, so Print()
    // has to flush before it can report that.
    std::FILE *full = std::fopen("/dev/full", "w");
    QVERIFY(full);
    // Cleared first, so that the value compared below comes from Print() and not from an earlier
    // call.
    errno = 0;
    QVERIFY(!Print(full, "x\n"));
    QCOMPARE(errno, ENOSPC);
    std::fclose(full);

    // A stream whose descriptor was closed under it.
    std::FILE *closed = std::tmpfile();
    QVERIFY(closed);
    const int descriptor = fileno(closed);
    // A second stream on a duplicate descriptor: closing that one beneath its stream leaves the
    // temporary file's own stream whole for fclose().
    std::FILE *other = fdopen(dup(descriptor), "w");
    QVERIFY(other);
    ::close(fileno(other));
    errno = 0;
    QVERIFY(!Print(other, "x\n"));
    QCOMPARE(errno, EBADF);
    std::fclose(other);
    std::fclose(closed);
}

QTEST_APPLESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
