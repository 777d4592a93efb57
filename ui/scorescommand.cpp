#include "scorescommand.h"

#include "scorestore.h"
#include "scoretext.h"

#include <QCoreApplication>

#include <iostream>

int PrintBestScores()
{
    // The scores' words are translated through the application object, as
    // in the window; this one needs no display, and gets the translation as
    // it is made (TTranslation).
    int argc = 1;
    char name[] = "zembliki";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);

    const TScoreStore store;
    const TScoreReport report = store.Load();
    std::cout << ScoreText::Table(report.Table).toStdString() << std::flush;
    if (!report.Problem.isEmpty())
        std::cerr << "zembliki: " << store.Path().toStdString() << ": " << report.Problem.toStdString() << std::endl;
    return std::cout ? 0 : 1;
}
