// Which language the game speaks under each setting of the player's locale,
// which languages it has, and how a translation reaches the application
// object. The same rule run by the real program under
// each setting of the environment is in languages.sh; both man pages state
// every row.

#include "language.h"
#include "translation.h"

#include <QCoreApplication>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void languageOfTheSettings_data();
    void languageOfTheSettings();
    void aThirdLanguageIsChosenAsTheOthersAre_data();
    void aThirdLanguageIsChosenAsTheOthersAre();
    void speaksPolishAndEachTranslationBuiltIn();
    void translationReachesTheApplicationObject();
};

namespace {

const QStringList PolishAndEnglish{QStringLiteral("pl"), QStringLiteral("en")};

// A row: the settings as a player writes them, "LANGUAGE=de:fr
// LANG=pl_PL.UTF-8" (what is not named is not set), and the language they
// give.
void AddColumns()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("language");
}

void Row(const char *settings, const char *language)
{
    QTest::newRow(*settings ? settings : "nothing set") << QString::fromUtf8(settings) << QString::fromUtf8(language);
}

QString Chosen(const QStringList &spoken)
{
    QFETCH(QString, settings);
    TLocaleSettings read;
    for (const QString &setting : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        QString *variable = name == QLatin1String("LANGUAGE")      ? &read.Language
                            : name == QLatin1String("LC_ALL")      ? &read.All
                            : name == QLatin1String("LC_MESSAGES") ? &read.Messages
                            : name == QLatin1String("LANG")        ? &read.Lang
                                                                   : nullptr;
        if (!variable)
            qFatal("no such setting: %s", qPrintable(name));
        *variable = value;
    }
    return LanguageFor(read, spoken);
}

} // namespace

// The rows of both man pages' list.
void TestLanguage::languageOfTheSettings_data()
{
    AddColumns();
    // No language asked for: the game's own.
    Row("", "pl");
    Row("LANG=", "pl");
    Row("LANG=C", "pl");
    Row("LANG=POSIX", "pl");
    Row("LANG=C.UTF-8", "pl");
    Row("LANG=C.utf8", "pl");
    // The locale's own language.
    Row("LANG=pl_PL.UTF-8", "pl");
    Row("LANG=pl_PL.ISO-8859-2", "pl");
    Row("LANG=pl_PL", "pl");
    Row("LANG=pl", "pl");
    Row("LANG=en_US.UTF-8", "en");
    Row("LANG=en_GB.UTF-8", "en");
    Row("LANG=en", "en");
    Row("LANG=en_US.UTF-8@quot", "en");
    Row("LANG=PL_pl", "pl");
    // Only languages the game lacks (qaa and qab, of the codes ISO 639 keeps
    // for local use): English, read sooner than Polish.
    Row("LANG=qaa.UTF-8", "en");
    Row("LANG=qab.UTF-8", "en");
    // LC_ALL before LC_MESSAGES before LANG.
    Row("LC_ALL=en_US.UTF-8 LANG=pl_PL.UTF-8", "en");
    Row("LC_MESSAGES=en_US.UTF-8 LANG=pl_PL.UTF-8", "en");
    Row("LC_ALL=pl_PL.UTF-8 LC_MESSAGES=en_US.UTF-8", "pl");
    Row("LC_ALL=pl_PL.UTF-8 LANG=en_US.UTF-8", "pl");
    Row("LC_ALL=C LANG=en_US.UTF-8", "pl");
    // LANGUAGE first, then the locale's language, then English.
    Row("LANGUAGE=qaa:en LANG=qaa.UTF-8", "en");
    Row("LANGUAGE=qaa:pl LANG=qaa.UTF-8", "pl");
    Row("LANGUAGE=pl LANG=en_US.UTF-8", "pl");
    Row("LANGUAGE=en LANG=pl_PL.UTF-8", "en");
    Row("LANGUAGE=en:pl LANG=pl_PL.UTF-8", "en");
    Row("LANGUAGE=qaa:qab LANG=pl_PL.UTF-8", "pl");
    Row("LANGUAGE=qaa:qab LANG=en_US.UTF-8", "en");
    Row("LANGUAGE=qaa:qab LANG=qaa.UTF-8", "en");
    Row("LANGUAGE=pt_BR:en_GB LANG=pt_BR.UTF-8", "en");
    Row("LANGUAGE=::pl LANG=en_US.UTF-8", "pl");
    // C or POSIX in LANGUAGE: the original, as gettext gives it.
    Row("LANGUAGE=qaa:C:en LANG=en_US.UTF-8", "pl");
    // Under C or POSIX, and with no locale, LANGUAGE is not read.
    Row("LANGUAGE=en LANG=C", "pl");
    Row("LANGUAGE=en LANG=POSIX", "pl");
    Row("LANGUAGE=en LC_ALL=C LANG=en_US.UTF-8", "pl");
    Row("LANGUAGE=en", "pl");
    // C.UTF-8 names no language, but is no C locale: LANGUAGE is read.
    Row("LANGUAGE=en LANG=C.UTF-8", "en");
    Row("LANGUAGE=pl LANG=C.UTF-8", "pl");
    Row("LANGUAGE=qaa:qab LANG=C.UTF-8", "en");
}

void TestLanguage::languageOfTheSettings()
{
    QFETCH(QString, language);
    QCOMPARE(Chosen(PolishAndEnglish), language);
}

// A volunteer's third translation needs no change to the rule.
void TestLanguage::aThirdLanguageIsChosenAsTheOthersAre_data()
{
    AddColumns();
    Row("LANG=de_DE.UTF-8", "de");
    Row("LANGUAGE=fr:de LANG=en_US.UTF-8", "de");
    Row("LANGUAGE=fr LANG=de_DE.UTF-8", "de");
    Row("LANG=fr_FR.UTF-8", "en");
    Row("LANGUAGE=de LANG=C", "pl");
}

void TestLanguage::aThirdLanguageIsChosenAsTheOthersAre()
{
    QFETCH(QString, language);
    QCOMPARE(Chosen(PolishAndEnglish + QStringList{QStringLiteral("de")}), language);
}

// The languages of translations/CMakeLists.txt, each built in.
void TestLanguage::speaksPolishAndEachTranslationBuiltIn()
{
    QStringList translations = QStringLiteral(ZEMBLIKI_TRANSLATIONS).split(QLatin1Char(' '));
    translations.sort();
    QCOMPARE(SpokenLanguages(), QStringList{QStringLiteral("pl")} + translations);
    QVERIFY(translations.contains(QStringLiteral("en")));
}

namespace {

// A text of the game's and one of Qt's own, as the application object
// translates them now.
QString GameWord()
{
    return QCoreApplication::translate("TMainForm", "Gra");
}

QString QtWord()
{
    return QCoreApplication::translate("QWidgetTextControl", "Select All");
}

} // namespace

// main() makes the translation before the application object; a test may
// make one while an application object exists. Either way the object gets
// the game's words, Qt's once a window that shows them asks, and loses them
// with the translation.
void TestLanguage::translationReachesTheApplicationObject()
{
    int argc = 1;
    char name[] = "tst_language";
    char *argv[] = {name, nullptr};
    {
        const TTranslation english(EnglishLanguage);
        const QCoreApplication application(argc, argv);
        TTranslation::NeedQtWords();
        QCOMPARE(GameWord(), QStringLiteral("Game"));
        QCOMPARE(QtWord(), QStringLiteral("Select All"));
    }
    const QCoreApplication application(argc, argv);
    QCOMPARE(GameWord(), QStringLiteral("Gra"));
    {
        const TTranslation polish(PolishLanguage);
        QCOMPARE(GameWord(), QStringLiteral("Gra"));
        QCOMPARE(QtWord(), QStringLiteral("Select All"));
        TTranslation::NeedQtWords();
        TTranslation::NeedQtWords();
        QCOMPARE(QtWord(), QStringLiteral("Zaznacz wszystko"));
    }
    {
        const TTranslation english(EnglishLanguage);
        QCOMPARE(GameWord(), QStringLiteral("Game"));
        QCOMPARE(QtWord(), QStringLiteral("Select All"));
        QCOMPARE(TTranslation::translate("TMainForm", "Gra"), QStringLiteral("Game"));
    }
    QCOMPARE(GameWord(), QStringLiteral("Gra"));
    QCOMPARE(QtWord(), QStringLiteral("Select All"));
    QCOMPARE(TTranslation::translate("TMainForm", "Gra"), QStringLiteral("Gra"));
}

QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
