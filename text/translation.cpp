#include "translation.h"

#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's translations of its own words, by the part of Qt they belong to: the
// widgets' words are Qt Base's.
constexpr char QtTranslationName[] = "qtbase_";

// The translation that lives now, and its translators; none for Polish
// texts, none for Qt's English or before Qt's words are needed.
TTranslation *Current = nullptr;
QTranslator *GameTranslator = nullptr;
QTranslator *QtTranslator = nullptr;

// A translator of `file` in `folder`, or nothing where it cannot be loaded.
std::unique_ptr<QTranslator> Loaded(const QString &file, const QString &folder = {})
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

} // namespace

TTranslation::TTranslation(const QString &language)
    : FLanguage(language)
{
    // Only a broken build lacks the game's own; the game then speaks Polish.
    if (language != PolishLanguage)
        FGameTranslator = Loaded(TranslationResource(language));
    Current = this;
    GameTranslator = FGameTranslator.get();
    QtTranslator = nullptr;

    // The routine runs at once for an application object that exists, and
    // for each one made from then on as it is made; a translation that comes
    // later gives itself to the one that exists.
    static bool routineAdded = false;
    if (!routineAdded) {
        routineAdded = true;
        qAddPreRoutine(&TTranslation::GiveToApplication);
    } else if (QCoreApplication::instance()) {
        GiveToApplication();
    }
}

TTranslation::~TTranslation()
{
    // The translators themselves leave the application object as they go.
    Current = nullptr;
    GameTranslator = nullptr;
    QtTranslator = nullptr;
}

void TTranslation::NeedQtWords()
{
    if (!Current || Current->FQtTranslator || Current->FLanguage == QLatin1String(EnglishLanguage))
        return;
    Current->FQtTranslator = Loaded(QLatin1String(QtTranslationName) + Current->FLanguage,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QtTranslator = Current->FQtTranslator.get();
    if (QtTranslator && QCoreApplication::instance())
        QCoreApplication::installTranslator(QtTranslator);
}

QString TTranslation::translate(const char *context, const char *sourceText)
{
    if (GameTranslator) {
        QString text = GameTranslator->translate(context, sourceText);
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

void TTranslation::GiveToApplication()
{
    for (QTranslator *translator : {QtTranslator, GameTranslator})
        if (translator)
            QCoreApplication::installTranslator(translator);
}
