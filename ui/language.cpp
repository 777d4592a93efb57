/*
 * Reduces each system locale entry to its leading letters and lets the first decisive one choose
 * the language.
 */
#include "language.h"

#include <QLocale>

namespace {

// "pl" of "pl-PL", "pl_PL.UTF-8" or "pl": the letters before the first
// character that is none.
QString LanguageCode(const QString &entry)
{
    qsizetype end = 0;
    while (end < entry.size() && entry[end].isLetter())
        ++end;
    // Lower case because the caller compares exactly: "PL_pl" must match "pl".
    return entry.left(end).toLower();
}

} // namespace

TLanguage LanguageFor(const QStringList &uiLanguages)
{
    bool namedOne = false;
    for (const QString &entry : uiLanguages) {
        const QString code = LanguageCode(entry);
        if (code == QLatin1String("pl"))
            return lnPolish;
        if (code == QLatin1String("en"))
            return lnEnglish;
        if (code == QLatin1String("c") || code == QLatin1String("posix")) {
            // {"de-DE", "C"} passes over "C" and ends as English; {"C", "en"} returns Polish here.
            if (!namedOne)
                return lnPolish;
            continue;
        }
        // An entry without leading letters names nothing.
        if (!code.isEmpty())
            namedOne = true;
    }
    return namedOne ? lnEnglish : lnPolish;
}

TLanguage PlayerLanguage()
{
    return LanguageFor(QLocale::system().uiLanguages());
}
