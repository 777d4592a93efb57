#include "scorescommand.h"

#include "scorestore.h"
#include "scoretext.h"

// The words are the game's translation's (TTranslation), which needs no
// application object: nothing of Qt's application machinery starts for this.
TBestScoresAnswer BestScoresAnswer()
{
    const TScoreStore store;
    const TScoreReport report = store.Load();
    TBestScoresAnswer answer;
    answer.Text = ScoreText::Table(report.Table).toStdString();
    if (const QString problem = ScoreText::Problem(report); !problem.isEmpty())
        answer.Problem =
            "zembliki: " + ScoreText::QuotedPath(store.Path()).toStdString() + ": " + problem.toStdString();
    return answer;
}
