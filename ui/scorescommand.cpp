#include "scorescommand.h"

#include "scorestore.h"
#include "scoretext.h"

#include <iostream>

int PrintBestScores()
{
    const TScoreStore store;
    const TScoreReport report = store.Load();
    std::cout << ScoreText::Table(report.Table).toStdString() << std::flush;
    if (!report.Problem.isEmpty())
        std::cerr << "zembliki: " << store.Path().toStdString() << ": " << report.Problem.toStdString() << std::endl;
    return std::cout ? 0 : 1;
}
