#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The game's words in the language it speaks, and Qt's own words with them
// (the text boxes' context menus, the standard buttons), so that nothing in
// a window is in another language. main() makes one, before it prints
// anything, for the player's language, and it lives as long as the program.
//
// Polish, the language the game's texts are written in, needs no translation
// of them; any other language loads the one built into the program's
// resources (translations/), so that nothing of the game's is looked up on
// disk. Qt's words are English: every other language loads Qt's translation
// from Qt's folder of translations (Debian's qt6-translations-l10n), the
// first time a window that can show them is made (NeedQtWords): the main
// window shows none. Where it is missing, Qt's words stay English and the
// game goes on.
//
// Every application object that exists or is made while it lives gets the
// translations, so that tr() and QCoreApplication::translate() find them.
// The texts printed before there is one (--help, the command line's errors,
// the no-display line) ask translate() below. One lives at a time.
class TTranslation
{
public:
    // `language` is an ISO 639 code of a language the game speaks
    // (language.h).
    explicit TTranslation(const QString &language);
    ~TTranslation();
    TTranslation(const TTranslation &) = delete;
    TTranslation &operator=(const TTranslation &) = delete;

    // `sourceText` in the language spoken, whether or not an application
    // object exists yet; the Polish source where nothing translates it.
    // Named and called like QCoreApplication::translate, so that lupdate
    // reads its texts the same way.
    static QString translate(const char *context, const char *sourceText);

    // Qt's own words in the language spoken, for a window that can show them
    // (a dialog's context menus and standard buttons, a file dialog): loaded
    // and given to the application object the first time it is asked.
    static void NeedQtWords();

private:
    static void GiveToApplication();

    const QString FLanguage;
    std::unique_ptr<QTranslator> FGameTranslator;
    std::unique_ptr<QTranslator> FQtTranslator;
};
