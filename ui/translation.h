#pragma once

#include <QString>

#include <memory>

class QTranslator;

// The game's words in the language it speaks. main() makes one, before it
// prints anything, for the player's language, and it lives as long as the
// program. Polish, the language the texts are written in, needs nothing;
// any other language loads the translation built into the program's
// resources (translations/), so that nothing is looked up on disk.
//
// Every application object made while it lives gets the translation as it is
// made, so that tr() and QCoreApplication::translate() find it. The texts
// printed before there is one (--help, the command line's errors, the
// no-display line) ask translate() below. One lives at a time.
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

private:
    static void GiveToApplication();

    std::unique_ptr<QTranslator> FTranslator;
};
