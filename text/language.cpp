#include "language.h"

#include <QDir>

namespace {

// Built by lrelease from translations/zembliki_<language>.ts.
constexpr char TranslationFolder[] = ":/i18n";
constexpr char TranslationPrefix[] = "zembliki_";
constexpr char TranslationSuffix[] = ".qm";

// "pl" of "pl_PL.UTF-8", "pl-PL" or "pl": the letters before the first
// character that is none.
QString LanguageCode(const QString &entry)
{
    qsizetype end = 0;
    while (end < entry.size() && entry[end].isLetter())
        ++end;
    return entry.left(end).toLower();
}

// The C and POSIX locales, under any character set: no language.
bool IsOriginal(const QString &code)
{
    return code == QLatin1String("c") || code == QLatin1String("posix");
}

} // namespace

TLocaleSettings TLocaleSettings::FromEnvironment()
{
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG")};
}

QString LanguageFor(const TLocaleSettings &settings, const QStringList &spoken)
{
    QString locale;
    for (const QString *variable : {&settings.All, &settings.Messages, &settings.Lang}) {
        if (!variable->isEmpty()) {
            locale = *variable;
            break;
        }
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return PolishLanguage;

    bool named = false;
    for (const QString &entry : settings.Language.split(QLatin1Char(':'))) {
        QString code = LanguageCode(entry);
        if (IsOriginal(code))
            return PolishLanguage;
        if (spoken.contains(code))
            return code;
        named = named || !code.isEmpty();
    }

    QString code = LanguageCode(locale);
    if (spoken.contains(code))
        return code;
    named = named || (!code.isEmpty() && !IsOriginal(code));
    return named ? QString(EnglishLanguage) : QString(PolishLanguage);
}

QStringList SpokenLanguages()
{
    QStringList spoken{PolishLanguage};
    const QString prefix = QLatin1String(TranslationPrefix);
    const QString suffix = QLatin1String(TranslationSuffix);
    // Filtered here rather than by a name filter, which Qt turns into a
    // regular expression: compiling one costs start-up half a megabyte.
    for (const QString &file : QDir(QLatin1String(TranslationFolder)).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(suffix))
            spoken.append(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()));
    return spoken;
}

QString TranslationResource(const QString &language)
{
    return QLatin1String(TranslationFolder) + u'/' + QLatin1String(TranslationPrefix) + language
           + QLatin1String(TranslationSuffix);
}

QString PlayerLanguage()
{
    return LanguageFor(TLocaleSettings::FromEnvironment(), SpokenLanguages());
}
