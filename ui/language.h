#pragma once

#include <QStringList>

// The languages the game speaks: Polish, the one it was written in, whose
// texts are the sources of every translation; and English, for every player
// who reads no Polish.
enum TLanguage { lnPolish, lnEnglish };

// The first language of `uiLanguages` that the game speaks, the list as
// QLocale::uiLanguages() gives it ("de-DE", "en-US", "pl", "C", ...).
//
// C and POSIX at the head of the list ask for no language at all: the game's
// own Polish. A list that names languages, none of which the game speaks,
// gets English, which such a player reads sooner than Polish; Qt's own "C"
// behind a language it does not know is no choice of the player's. An empty
// list is Polish.
TLanguage LanguageFor(const QStringList &uiLanguages);

// The player's language, read as Qt reads it on Linux: LANGUAGE first, then
// LC_ALL, LC_MESSAGES and LANG. Needs no application object.
TLanguage PlayerLanguage();
