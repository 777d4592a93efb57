// Which language the game speaks under each setting of the player's locale,
// which languages it has, and how a translation reaches the application
// object. The same rule run by the real program under
// each setting of the environment is in languages.sh; the README and both
// man pages state every row.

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

void AddColumns()
{
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
}

QString Chosen(const QStringList &spoken)
{
    QFETCH(QString, languages);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    return LanguageFor({languages, all, messages, lang}, spoken);
}

} // namespace

void TestLanguage::languageOfTheSettings_data()
{
    AddColumns();
    const QString pl = QStringLiteral("pl");
    const QString en = QStringLiteral("en");

    // No language asked for: the game's own.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "" << pl;
    QTest::newRow("C") << ""
                       << ""
                       << ""
                       << "C" << pl;
    QTest::newRow("POSIX") << ""
                           << ""
                           << ""
                           << "POSIX" << pl;
    QTest::newRow("C.UTF-8") << ""
                             << ""
                             << ""
                             << "C.UTF-8" << pl;
    QTest::newRow("C.utf8") << ""
                            << ""
                            << ""
                            << "C.utf8" << pl;
    // The locale's own language.
    QTest::newRow("pl_PL.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "pl_PL.UTF-8" << pl;
    QTest::newRow("pl_PL.ISO-8859-2") << ""
                                      << ""
                                      << ""
                                      << "pl_PL.ISO-8859-2" << pl;
    QTest::newRow("pl_PL") << ""
                           << ""
                           << ""
                           << "pl_PL" << pl;
    QTest::newRow("pl") << ""
                        << ""
                        << ""
                        << "pl" << pl;
    QTest::newRow("en_US.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "en_US.UTF-8" << en;
    QTest::newRow("en_GB.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "en_GB.UTF-8" << en;
    QTest::newRow("en") << ""
                        << ""
                        << ""
                        << "en" << en;
    QTest::newRow("a modifier") << ""
                                << ""
                                << ""
                                << "en_US.UTF-8@quot" << en;
    QTest::newRow("capitals") << ""
                              << ""
                              << ""
                              << "PL_pl" << pl;
    // A language the game lacks: English, read sooner than Polish.
    QTest::newRow("de_DE.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "de_DE.UTF-8" << en;
    QTest::newRow("fr_FR.UTF-8") << ""
                                 << ""
                                 << ""
                                 << "fr_FR.UTF-8" << en;
    // LC_ALL before LC_MESSAGES before LANG.
    QTest::newRow("LC_ALL=en, LANG=pl") << ""
                                        << "en_US.UTF-8"
                                        << ""
                                        << "pl_PL.UTF-8" << en;
    QTest::newRow("LC_MESSAGES=en, LANG=pl") << ""
                                             << ""
                                             << "en_US.UTF-8"
                                             << "pl_PL.UTF-8" << en;
    QTest::newRow("LC_ALL=pl, LC_MESSAGES=en") << ""
                                               << "pl_PL.UTF-8"
                                               << "en_US.UTF-8"
                                               << "" << pl;
    QTest::newRow("LC_ALL=C, LANG=en") << ""
                                       << "C"
                                       << ""
                                       << "en_US.UTF-8" << pl;
    // LANGUAGE first, then the locale's language.
    QTest::newRow("LANGUAGE=de:en") << "de:en"
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8" << en;
    QTest::newRow("LANGUAGE=de:pl") << "de:pl"
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8" << pl;
    QTest::newRow("LANGUAGE=pl, LANG=en") << "pl"
                                          << ""
                                          << ""
                                          << "en_US.UTF-8" << pl;
    QTest::newRow("LANGUAGE=en, LANG=pl") << "en"
                                          << ""
                                          << ""
                                          << "pl_PL.UTF-8" << en;
    QTest::newRow("LANGUAGE=en:pl, LANG=pl") << "en:pl"
                                             << ""
                                             << ""
                                             << "pl_PL.UTF-8" << en;
    QTest::newRow("LANGUAGE=de:fr, LANG=pl") << "de:fr"
                                             << ""
                                             << ""
                                             << "pl_PL.UTF-8" << pl;
    QTest::newRow("LANGUAGE=de:fr, LANG=en") << "de:fr"
                                             << ""
                                             << ""
                                             << "en_US.UTF-8" << en;
    QTest::newRow("LANGUAGE=de:fr, LANG=de") << "de:fr"
                                             << ""
                                             << ""
                                             << "de_DE.UTF-8" << en;
    QTest::newRow("LANGUAGE with regions") << "pt_BR:en_GB"
                                           << ""
                                           << ""
                                           << "pt_BR.UTF-8" << en;
    QTest::newRow("empty entries are skipped") << "::pl"
                                               << ""
                                               << ""
                                               << "en_US.UTF-8" << pl;
    // C or POSIX in LANGUAGE: the original, as gettext gives it.
    QTest::newRow("LANGUAGE=de:C:en") << "de:C:en"
                                      << ""
                                      << ""
                                      << "en_US.UTF-8" << pl;
    // Under C or POSIX, and with no locale, LANGUAGE is not read.
    QTest::newRow("LANGUAGE=en, LANG=C") << "en"
                                         << ""
                                         << ""
                                         << "C" << pl;
    QTest::newRow("LANGUAGE=en, LANG=POSIX") << "en"
                                             << ""
                                             << ""
                                             << "POSIX" << pl;
    QTest::newRow("LANGUAGE=en, LC_ALL=C, LANG=en") << "en"
                                                    << "C"
                                                    << ""
                                                    << "en_US.UTF-8" << pl;
    QTest::newRow("LANGUAGE=en alone") << "en"
                                       << ""
                                       << ""
                                       << "" << pl;
    // C.UTF-8 names no language, but is no C locale: LANGUAGE is read.
    QTest::newRow("LANGUAGE=en, LANG=C.UTF-8") << "en"
                                               << ""
                                               << ""
                                               << "C.UTF-8" << en;
    QTest::newRow("LANGUAGE=pl, LANG=C.UTF-8") << "pl"
                                               << ""
                                               << ""
                                               << "C.UTF-8" << pl;
    QTest::newRow("LANGUAGE=de:fr, LANG=C.UTF-8") << "de:fr"
                                                  << ""
                                                  << ""
                                                  << "C.UTF-8" << en;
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
    QTest::newRow("LANG=de") << ""
                             << ""
                             << ""
                             << "de_DE.UTF-8"
                             << "de";
    QTest::newRow("LANGUAGE=fr:de, LANG=en") << "fr:de"
                                             << ""
                                             << ""
                                             << "en_US.UTF-8"
                                             << "de";
    QTest::newRow("LANGUAGE=fr, LANG=de") << "fr"
                                          << ""
                                          << ""
                                          << "de_DE.UTF-8"
                                          << "de";
    QTest::newRow("LANG=fr") << ""
                             << ""
                             << ""
                             << "fr_FR.UTF-8"
                             << "en";
    QTest::newRow("LANG=C") << "de"
                            << ""
                            << ""
                            << "C"
                            << "pl";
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
// the game's words and Qt's, and loses them with the translation.
void TestLanguage::translationReachesTheApplicationObject()
{
    int argc = 1;
    char name[] = "tst_language";
    char *argv[] = {name, nullptr};
    {
        const TTranslation english(EnglishLanguage);
        const QCoreApplication application(argc, argv);
        QCOMPARE(GameWord(), QStringLiteral("Game"));
        QCOMPARE(QtWord(), QStringLiteral("Select All"));
    }
    const QCoreApplication application(argc, argv);
    QCOMPARE(GameWord(), QStringLiteral("Gra"));
    {
        const TTranslation polish(PolishLanguage);
        QCOMPARE(GameWord(), QStringLiteral("Gra"));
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
