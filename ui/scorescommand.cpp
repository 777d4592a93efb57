#include "scorescommand.h"

#include "scorestore.h"
#include "scoretext.h"

#include <QCoreApplication>

TBestScoresAnswer BestScoresAnswer()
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
    TBestScoresAnswer answer;
    answer.Text = ScoreText::Table(report.Table).toStdString();
    if (const QString problem = ScoreText::Problem(report); !problem.isEmpty())
        answer.Problem = "zembliki: " + store.Path().toStdString() + ": " + problem.toStdString();
    return answer;
}
