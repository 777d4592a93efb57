#include "translation.h"

#include "language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The translator of the translation that lives now; none for Polish.
QTranslator *SpokenTranslator = nullptr;

} // namespace

TTranslation::TTranslation(const QString &language)
{
    if (language != PolishLanguage) {
        FTranslator = std::make_unique<QTranslator>();
        // Only a broken build lacks it; the game then speaks Polish.
        if (!FTranslator->load(TranslationResource(language)))
            FTranslator.reset();
    }
    SpokenTranslator = FTranslator.get();

    // Each application object made from now on runs the routine as it is
    // made; one that exists already is given the translation at once.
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
    // The translator itself leaves the application object as it goes.
    SpokenTranslator = nullptr;
}

QString TTranslation::translate(const char *context, const char *sourceText)
{
    if (SpokenTranslator) {
        QString text = SpokenTranslator->translate(context, sourceText);
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(sourceText);
}

void TTranslation::GiveToApplication()
{
    if (SpokenTranslator)
        QCoreApplication::installTranslator(SpokenTranslator);
}
