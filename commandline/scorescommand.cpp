#include "scorescommand.h"

#include "courseplayer.h"
#include "diskfile.h"
#include "scorefile.h"
#include "scorestore.h"
#include "scoretext.h"
#include "translation.h"

#include <QFile>
#include <QStringList>

// The words are the game's translation's (TTranslation), which needs no
// application object: nothing of Qt's application machinery starts for this.

namespace {

// "„FILE”: WHAT", what the game says about a file.
std::string AboutFile(const QString &path, const QString &what)
{
    return (ScoreText::QuotedPath(path) + QStringLiteral(": ") + what).toStdString();
}

std::string FileLine(const QString &path, const QString &what)
{
    return "zembliki: " + AboutFile(path, what);
}

} // namespace

TScoresAnswer BestScoresAnswer()
{
    const TScoreStore store;
    const TScoreReport report = store.Load();
    TScoresAnswer answer;
    answer.Text = ScoreText::Table(report.Table).toStdString();
    if (const QString problem = ScoreText::Problem(report); !problem.isEmpty())
        answer.Problem = FileLine(store.Path(), problem);
    return answer;
}

TScoresAnswer CheckScoresAnswer()
{
    const TScoreStore store;
    const TScoreReport report = store.Load();
    TScoresAnswer answer;
    QStringList contradicted;
    int checked = 0;
    for (const TGameLevel level : AllLevels) {
        const std::vector<TScore> &scores = report.Table.Level(level);
        for (std::size_t i = 0; i < scores.size(); ++i) {
            const TCourseMark mark = CourseMarkOf(scores[i]);
            checked += mark == cmNone ? 0 : 1;
            if (mark == cmContradicts)
                contradicted.append(ScoreText::Contradiction(int(i) + 1, scores[i]));
        }
    }
    if (contradicted.isEmpty())
        //: zembliki --check-scores when no result is contradicted; %1: how
        //: many results had a course.
        contradicted.append(
            TTranslation::translate("ScoreText", "Przebiegi gier sprawdzone: %1, każdy daje swoje punkty.")
                .arg(checked));
    else
        answer.ExitCode = 3;
    answer.Text = contradicted.join(QLatin1Char('\n')).toStdString() + '\n';
    if (const QString problem = ScoreText::Problem(report); !problem.isEmpty())
        answer.Problem = FileLine(store.Path(), problem);
    return answer;
}

TScoresAnswer ExportCourseAnswer(TGameLevel level, int place)
{
    const TScoreReport report = TScoreStore().Load();
    const std::vector<TScore> &scores = report.Table.Level(level);
    TScoresAnswer answer;
    if (place < 1 || place > int(scores.size()) || scores[std::size_t(place - 1)].Course.empty()) {
        //: --export-course for a place with no result, or a result without a
        //: course: %1 the level, %2 the place.
        answer.Problem =
            "zembliki: "
            + TTranslation::translate("ScoreText", "Na poziomie %1 na miejscu %2 nie ma wyniku z przebiegiem gry.")
                  .arg(ScoreText::LevelName(level), QString::number(place))
                  .toStdString();
        answer.ExitCode = 1;
        return answer;
    }
    answer.Text = ScoreFile::WriteCourseFile(scores[std::size_t(place - 1)]).toStdString();
    return answer;
}

TCourseToWatch ReadCourseToWatch(const std::string &path)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const DiskFile::TRead file = DiskFile::Read(name, ScoreFile::MaxCourseFileBytes);
    ScoreFile::TCourseFile course;
    if (file.Problem)
        course.Problem = file.Problem;
    else if (file.Bytes.isEmpty() && !QFile::exists(name))
        course.Problem = {TScoreProblem::spUnreadable, ENOENT, name, 0};
    else
        course = ScoreFile::ReadCourseFile(file.Bytes, file.Cut);
    // A course that plays no whole game is as damaged as a garbled file.
    if (!course.Problem && !PlayedPoints(course.Score.Course, course.Score.Level))
        course.Problem = {TScoreProblem::spBadLine, 0, {}, 0};
    TCourseToWatch watch;
    if (course.Problem)
        //: A course file that cannot be watched: %1 why, as the end of a sentence.
        watch.Problem = AboutFile(name, TTranslation::translate("ScoreText", "Nie można obejrzeć przebiegu gry: %1.")
                                            .arg(ScoreText::CourseFileProblem(course.Problem)));
    else
        watch.Score = course.Score;
    return watch;
}
