// Which language the game speaks, from the player's languages as Qt lists
// them (QLocale::uiLanguages()). The same rule run by the real program under
// each setting of the environment is in languages.sh.

#include "language.h"

#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void firstLanguageTheGameHas_data();
    void firstLanguageTheGameHas();
};

void TestLanguage::firstLanguageTheGameHas_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("language");

    // As Qt 6.4 lists them under LANG=... or LANGUAGE=...
    QTest::newRow("nothing set, empty LANG, C, POSIX, C.UTF-8") << QStringList{"C"} << int(lnPolish);
    QTest::newRow("no list at all") << QStringList{} << int(lnPolish);
    QTest::newRow("pl_PL.UTF-8") << QStringList{"pl-PL", "pl-Latn-PL", "pl"} << int(lnPolish);
    QTest::newRow("pl") << QStringList{"pl", "pl-Latn-PL", "pl-PL"} << int(lnPolish);
    QTest::newRow("en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << int(lnEnglish);
    QTest::newRow("en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB"} << int(lnEnglish);
    QTest::newRow("en") << QStringList{"en", "en-Latn-US", "en-US"} << int(lnEnglish);
    QTest::newRow("de_DE.UTF-8: a language the game lacks")
        << QStringList{"de-DE", "de-Latn-DE", "de"} << int(lnEnglish);
    QTest::newRow("LANGUAGE=de:en") << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}
                                    << int(lnEnglish);
    QTest::newRow("LANGUAGE=de:pl") << QStringList{"de", "de-Latn-DE", "de-DE", "pl", "pl-Latn-PL", "pl-PL"}
                                    << int(lnPolish);
    QTest::newRow("LANGUAGE=en:pl") << QStringList{"en", "en-Latn-US", "en-US", "pl", "pl-Latn-PL", "pl-PL"}
                                    << int(lnEnglish);
    QTest::newRow("LANGUAGE=de:fr") << QStringList{"de", "de-DE", "fr", "fr-FR"} << int(lnEnglish);
    // Qt's own C behind a language it does not know is no choice of the player's.
    QTest::newRow("xx_YY, unknown to Qt") << QStringList{"xx-YY", "C"} << int(lnEnglish);
    QTest::newRow("POSIX first") << QStringList{"POSIX", "en-US"} << int(lnPolish);
    QTest::newRow("written with underscores and a charset") << QStringList{"en_US.UTF-8"} << int(lnEnglish);
    QTest::newRow("capitals") << QStringList{"PL-pl"} << int(lnPolish);
    QTest::newRow("a modifier") << QStringList{"en@quot"} << int(lnEnglish);
    QTest::newRow("empty entries are skipped") << QStringList{"", "-", "pl"} << int(lnPolish);
}

void TestLanguage::firstLanguageTheGameHas()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, language);
    QCOMPARE(int(LanguageFor(uiLanguages)), language);
}

QTEST_APPLESS_MAIN(TestLanguage)
#include "tst_language.moc"
