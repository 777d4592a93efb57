#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

// A language by its ISO 639 code, as locales name it: "pl", "en".
//
// Polish is the game's own: every text is written in it and translated from
// it. English is for every player whose languages the game lacks.
inline constexpr QLatin1String PolishLanguage("pl");
inline constexpr QLatin1String EnglishLanguage("en");

// The settings of the environment that name the player's languages.
struct TLocaleSettings
{
    // LANGUAGE: languages in the order the player prefers them, such as
    // "de:en".
    QString Language;
    // LC_ALL, LC_MESSAGES and LANG: the locale; the first one set counts.
    QString All;
    QString Messages;
    QString Lang;

    static TLocaleSettings FromEnvironment();
};

// The language the game speaks under `settings`, one of `spoken`, as gettext
// programs choose theirs (whether the locale is installed or not):
//
// 1. A locale that is unset, C or POSIX asks for no language: the game's own
//    Polish. LANGUAGE is not read then, as gettext does not read it, so that
//    `LC_ALL=C zembliki` gives the original texts in any session.
// 2. Otherwise the first language of LANGUAGE that the game speaks; C or
//    POSIX in that list stands for the original, Polish.
// 3. Otherwise the locale's own language, if the game speaks it.
// 4. Otherwise English, which a player who named languages the game lacks
//    reads sooner than Polish; Polish where no language was named at all,
//    as under C.UTF-8 (the locale of containers and minimal installs, which
//    names a character set and no language).
QString LanguageFor(const TLocaleSettings &settings, const QStringList &spoken);

// The languages the game speaks: Polish, then the language of each
// translation built into the program (translations/).
QStringList SpokenLanguages();

// The translation of the game's texts into `language`, among the program's
// resources.
QString TranslationResource(const QString &language);

// The player's language: LanguageFor the environment and SpokenLanguages.
// Needs no application object.
QString PlayerLanguage();
