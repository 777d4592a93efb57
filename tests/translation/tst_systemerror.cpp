// The system's errors as the game words them, in the language it speaks:
// every cause, the ones no window foresaw too, is in that language and never
// in the C library's own English.

#include "language.h"
#include "systemerror.h"
#include "translation.h"

#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Past the highest error number Linux gives.
constexpr int ErrorsChecked = 200;

} // namespace

class TestSystemError : public QObject
{
    Q_OBJECT

private slots:
    void causesAPlayerMeetsInTheGamesWords_data();
    void causesAPlayerMeetsInTheGamesWords();
    void everyCauseInTheLanguageSpoken();
};

// A closed output, a name too long, a socket in a file's place, and a cause
// the game has no words of its own for, in Polish and in English.
void TestSystemError::causesAPlayerMeetsInTheGamesWords_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("english");
    QTest::newRow("a closed output") << EBADF << "strumień jest zamknięty"
                                     << "the stream is closed";
    QTest::newRow("a name too long") << ENAMETOOLONG << "za długa nazwa pliku lub ścieżka"
                                     << "the file name or path is too long";
    QTest::newRow("a socket") << ENXIO << "nie ma takiego urządzenia"
                              << "no such device";
    QTest::newRow("no words of its own") << EXDEV << "błąd systemu nr 18 (EXDEV)"
                                         << "system error 18 (EXDEV)";
}

void TestSystemError::causesAPlayerMeetsInTheGamesWords()
{
    QFETCH(int, error);
    QFETCH(QString, polish);
    QFETCH(QString, english);
    {
        const TTranslation translation(PolishLanguage);
        QCOMPARE(SystemErrorText(error), polish);
    }
    const TTranslation translation(EnglishLanguage);
    QCOMPARE(SystemErrorText(error), english);
}

// Polish is never the C library's English; English is never the Polish left
// untranslated.
void TestSystemError::everyCauseInTheLanguageSpoken()
{
    QStringList polish;
    {
        const TTranslation translation(PolishLanguage);
        for (int error = 1; error < ErrorsChecked; ++error)
            polish.append(SystemErrorText(error));
    }
    const TTranslation translation(EnglishLanguage);
    for (int error = 1; error < ErrorsChecked; ++error) {
        const QString said = polish[error - 1];
        const QString english = SystemErrorText(error);
        const QString library = QString::fromLocal8Bit(std::strerror(error));
        QVERIFY2(!said.isEmpty() && said.compare(library, Qt::CaseInsensitive) != 0,
                 qPrintable(QStringLiteral("%1: %2").arg(error).arg(said)));
        QVERIFY2(english != said, qPrintable(QStringLiteral("%1: %2").arg(error).arg(english)));
    }
}

QTEST_APPLESS_MAIN(TestSystemError)
#include "tst_systemerror.moc"
