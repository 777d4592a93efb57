#include "scorescommand.h"

#include "scorestore.h"
#include "scoretext.h"

TBestScoresAnswer BestScoresAnswer()
{
    const TScoreStore store;
    const TScoreReport report = store.Load();
    TBestScoresAnswer answer;
    answer.Text = ScoreText::Table(report.Table).toStdString();
    if (!report.Problem.isEmpty())
        answer.Problem = "zembliki: " + store.Path().toStdString() + ": " + report.Problem.toStdString();
    return answer;
}
