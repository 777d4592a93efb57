#include "scoretext.h"

#include "courseplayer.h"
#include "quoting.h"
#include "scorefile.h"
#include "systemerror.h"
#include "translation.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>

namespace ScoreText {
namespace {

// The place and the points line up on the right, the rest on the left.
bool IsNumberColumn(int column)
{
    return column < 2;
}

QString Padded(const QString &cell, int width, int column)
{
    const QString room(std::max(0, width - TerminalWidth(cell)), QLatin1Char(' '));
    return IsNumberColumn(column) ? room + cell : cell + room;
}

// After a save that kept aside what stood in the file's place, or in its
// lock's; `aside` is its new name.
QString SetAsideText(const TScoreProblem &aside)
{
    const QString name = QuotedPath(QFileInfo(aside.Path).fileName());
    //: After a save that found the scores file damaged, or something else in
    //: its place; %1: the new name, in quotation marks, of what was kept aside.
    switch (aside.Kind) {
    case TScoreProblem::spFolder:
        return TTranslation::translate(
                   "ScoreText",
                   "W miejscu pliku wyników był folder; przeniesiono go jako %1, a wyniki zapisano od nowa.")
            .arg(name);
    case TScoreProblem::spBrokenLink:
        return TTranslation::translate(
                   "ScoreText",
                   "Plik wyników był dowiązaniem prowadzącym donikąd; przeniesiono je jako %1, a wyniki zapisano od "
                   "nowa.")
            .arg(name);
    case TScoreProblem::spNotAFile:
        return TTranslation::translate(
                   "ScoreText",
                   "W miejscu pliku wyników było coś, co nie jest zwykłym plikiem; przeniesiono to jako %1, a wyniki "
                   "zapisano od nowa.")
            .arg(name);
    case TScoreProblem::spLockInTheWay:
        //: %1: the new name, in quotation marks, of what stood where the
        //: scores file's lock should be.
        return TTranslation::translate(
                   "ScoreText",
                   "W miejscu blokady pliku wyników było coś, co nie jest plikiem; przeniesiono to jako %1.")
            .arg(name);
    default:
        break;
    }
    return TTranslation::translate("ScoreText",
                                   "Plik wyników był uszkodzony; zachowano go jako %1, a wyniki zapisano od nowa.")
        .arg(name);
}

// What is wrong with the file as it stands.
QString FileText(const TScoreProblem &file)
{
    switch (file.Kind) {
    case TScoreProblem::spFolder:
        return TTranslation::translate("ScoreText", "W miejscu pliku wyników jest folder.");
    case TScoreProblem::spBrokenLink:
        return TTranslation::translate("ScoreText", "Plik wyników jest dowiązaniem prowadzącym donikąd.");
    case TScoreProblem::spNotAFile:
        return TTranslation::translate("ScoreText", "W miejscu pliku wyników jest coś, co nie jest zwykłym plikiem.");
    case TScoreProblem::spUnreadable:
        return TTranslation::translate("ScoreText", "Nie można odczytać pliku wyników: %1.")
            .arg(SystemErrorText(file.Error));
    case TScoreProblem::spNoVersion:
        return TTranslation::translate(
            "ScoreText", "Plik wyników jest uszkodzony (brak wiersza z wersją); pokazano to, co dało się odczytać.");
    case TScoreProblem::spOtherVersion:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników zapisała inna wersja gry; pokazano to, co dało się odczytać.");
    case TScoreProblem::spBadLine:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników jest uszkodzony (wiersz %1); pokazano to, co dało się odczytać.")
            .arg(file.Line);
    case TScoreProblem::spTooLarge:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników jest za duży; pokazano to, co dało się odczytać z jego początku.");
    case TScoreProblem::spExtraResults:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników ma więcej niż dziesięć wyników na poziomie; pokazano najlepsze.");
    case TScoreProblem::spRepeatedNumber:
        return TTranslation::translate(
            "ScoreText", "Plik wyników jest uszkodzony (dwa wyniki mają ten sam numer); pokazano to, co dało się "
                         "odczytać.");
    default:
        break;
    }
    return {};
}

// A place in a level's table, 1 to 10, as an ordinal number: languages
// write them each their own way (6., 6th), so the translation lists all ten.
QString Ordinal(int place)
{
    //: The places in a level's best scores, 1 to 10, as ordinal numbers,
    //: separated by spaces, as "Twój wynik zajął %1 miejsce" puts them.
    const QStringList ordinals =
        TTranslation::translate("ScoreText", "1. 2. 3. 4. 5. 6. 7. 8. 9. 10.").split(QLatin1Char(' '));
    if (place >= 1 && place <= ordinals.size())
        return ordinals[place - 1];
    return QString::number(place);
}

// The longest path a message names whole, in characters.
constexpr std::size_t PathLimit = 160;

} // namespace

QString QuotedPath(const QString &path)
{
    return QString::fromStdString(Quoted(path.toStdString(), PathLimit));
}

QStringList ColumnTitles()
{
    //: The best scores' column titles: place in the table, points, the player's
    //: name, when the game ended, the number the game was started with
    //: (--seed), and what the game's recorded course says of the result.
    return {TTranslation::translate("ScoreText", "Miejsce"), TTranslation::translate("ScoreText", "Punkty"),
            TTranslation::translate("ScoreText", "Gracz"),   TTranslation::translate("ScoreText", "Data"),
            TTranslation::translate("ScoreText", "Ziarno"),  TTranslation::translate("ScoreText", "Przebieg")};
}

QString LevelName(TGameLevel level)
{
    return TTranslation::translate("Level", LevelInfo(level).Caption);
}

QString Date(std::int64_t secondsSinceEpoch)
{
    //: How a date and time are written, in QDateTime's format.
    const QString format = TTranslation::translate("ScoreText", "dd.MM.yyyy HH:mm");
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(format);
}

QString NoScores()
{
    return TTranslation::translate("ScoreText", "Brak wyników na tym poziomie.");
}

QStringList Cells(int place, const TScore &score)
{
    return {QString::number(place),
            QString::number(score.Points),
            ScoreFile::ShownPlayerName(score.Player),
            Date(score.EndedAt),
            score.Seed ? QString::number(*score.Seed) : QString(),
            CourseMark(CourseMarkOf(score))};
}

QString CourseMark(TCourseMark mark)
{
    switch (mark) {
    case cmAgrees:
        //: The course column: played again, the course makes the result's points.
        return TTranslation::translate("ScoreText", "zgodny");
    case cmContradicts:
        //: The course column: played again, the course makes other points, or
        //: no whole game (a file mended by hand).
        return TTranslation::translate("ScoreText", "niezgodny");
    case cmNone:
        break;
    }
    //: The course column: the result has no course.
    return TTranslation::translate("ScoreText", "brak");
}

QString CourseMarkTip(TCourseMark mark)
{
    switch (mark) {
    case cmAgrees:
        return TTranslation::translate("ScoreText", "Przebieg gry daje dokładnie te punkty.");
    case cmContradicts:
        return TTranslation::translate("ScoreText", "Przebieg gry nie daje tych punktów: wynik poprawiono ręcznie.");
    case cmNone:
        break;
    }
    return TTranslation::translate("ScoreText", "Wynik nie ma zapisanego przebiegu gry.");
}

QString Contradiction(int place, const TScore &score)
{
    const std::optional<int> played = PlayedPoints(score.Course, score.Level);
    //: zembliki --check-scores, for a result its course contradicts; %1 the
    //: level, %2 the place, %3 the player, %4 the points the table says.
    const QString result = TTranslation::translate("ScoreText", "%1, miejsce %2 (%3, %4 pkt)")
                               .arg(LevelName(score.Level), QString::number(place),
                                    ScoreFile::ShownPlayerName(score.Player), QString::number(score.Points));
    if (played)
        //: %1: the result, as above; %2: the points its course makes.
        return TTranslation::translate("ScoreText", "%1: przebieg gry daje %2 pkt.")
            .arg(result, QString::number(*played));
    return TTranslation::translate("ScoreText", "%1: przebieg nie jest całą grą tej wersji.").arg(result);
}

QString CourseFileProblem(const TScoreProblem &problem)
{
    switch (problem.Kind) {
    case TScoreProblem::spFolder:
    case TScoreProblem::spBrokenLink:
    case TScoreProblem::spNotAFile:
        return TTranslation::translate("ScoreText", "to nie jest plik");
    case TScoreProblem::spUnreadable:
        return SystemErrorText(problem.Error);
    case TScoreProblem::spNoVersion:
        return TTranslation::translate("ScoreText", "to nie jest plik przebiegu gry");
    case TScoreProblem::spOtherVersion:
        return TTranslation::translate("ScoreText", "plik zapisała nowsza wersja gry");
    case TScoreProblem::spNoCourse:
        return TTranslation::translate("ScoreText", "wynik w pliku nie ma przebiegu gry");
    default:
        break;
    }
    return TTranslation::translate("ScoreText", "plik jest uszkodzony");
}

QString SeedTip(unsigned seed)
{
    //: The tooltip of a seed in the best scores; %1: the seed. --seed is the
    //: option's name and stays as it is.
    return TTranslation::translate("ScoreText",
                                   "Gra rozegrana z opcją --seed %1 (te same Zembliki w tych samych miejscach).")
        .arg(seed);
}

int TerminalWidth(const QString &text)
{
    // The C library knows how wide a terminal draws each character, under
    // a UTF-8 locale; the game may run under C, so it asks under C.UTF-8,
    // for this thread alone.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    const locale_t before = utf8 ? ::uselocale(utf8) : locale_t(nullptr);
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        const int each = utf8 ? ::wcwidth(wchar_t(c)) : 1;
        width += std::max(each, 0);
    }
    if (before)
        ::uselocale(before);
    return width;
}

QString Table(const TScoreTable &table)
{
    const QString indent(2, QLatin1Char(' '));
    QStringList lines;
    for (const TGameLevel level : AllLevels) {
        if (!lines.isEmpty())
            lines.append(QString());
        lines.append(LevelName(level));
        const std::vector<TScore> &scores = table.Level(level);
        if (scores.empty()) {
            lines.append(indent + NoScores());
            continue;
        }

        std::vector<QStringList> rows{ColumnTitles()};
        for (std::size_t i = 0; i < scores.size(); ++i)
            rows.push_back(Cells(int(i) + 1, scores[i]));
        std::vector<int> widths(rows.front().size(), 0);
        for (const QStringList &row : rows)
            for (int column = 0; column < row.size(); ++column)
                widths[column] = std::max(widths[column], TerminalWidth(row[column]));
        for (const QStringList &row : rows) {
            QStringList padded;
            for (int column = 0; column < row.size(); ++column)
                padded.append(Padded(row[column], widths[column], column));
            QString line = indent + padded.join(QStringLiteral("  "));
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            lines.append(line);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString FailureReason(const TScoreProblem &problem)
{
    switch (problem.Kind) {
    //: Why a result could not be saved, as the end of a sentence after a colon;
    //: %1, where there is one: what went wrong on the disk.
    case TScoreProblem::spLockBusy:
        return TTranslation::translate("ScoreText", "plik wyników zajmuje inna uruchomiona kopia gry");
    case TScoreProblem::spTooSlow:
        return TTranslation::translate("ScoreText", "dysk nie odpowiedział na czas");
    case TScoreProblem::spRead:
        return TTranslation::translate("ScoreText", "nie można odczytać pliku wyników (%1)")
            .arg(SystemErrorText(problem.Error));
    case TScoreProblem::spKeepAside:
        return TTranslation::translate("ScoreText", "nie można odłożyć uszkodzonego pliku wyników (%1)")
            .arg(SystemErrorText(problem.Error));
    case TScoreProblem::spFlush:
    case TScoreProblem::spFlushFolder:
        return TTranslation::translate("ScoreText", "zapis nie dotarł na dysk (%1)")
            .arg(SystemErrorText(problem.Error));
    default:
        break;
    }
    switch (problem.Error) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
        return SystemErrorText(problem.Error);
    case ENOTDIR:
        //: %1: a file, in quotation marks, standing where a folder should be.
        return TTranslation::translate("ScoreText", "%1 jest plikiem, a nie folderem").arg(QuotedPath(problem.Path));
    case EACCES:
    case EPERM:
        //: %1: the folder, in quotation marks.
        return TTranslation::translate("ScoreText", "brak uprawnień do zapisu w %1").arg(QuotedPath(problem.Path));
    default:
        break;
    }
    //: %1: what went wrong; %2: the file or folder, in quotation marks.
    return TTranslation::translate("ScoreText", "%1 (%2)")
        .arg(SystemErrorText(problem.Error), QuotedPath(problem.Path));
}

QString SaveFailure(const TScoreProblem &problem)
{
    //: %1: why, as the end of a sentence. The game keeps the result for the
    //: rest of the run and tries again with the next save and as it closes.
    return TTranslation::translate(
               "ScoreText",
               "Nie udało się zapisać wyniku: %1. Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie.")
        .arg(FailureReason(problem));
}

QString Problem(const TScoreReport &report)
{
    QStringList sentences;
    if (report.Failed)
        sentences.append(SaveFailure(report.Failed));
    if (report.SetAside)
        sentences.append(SetAsideText(report.SetAside));
    // A save that failed has said why already, where the file could not be
    // read either.
    const bool toldAlready = report.Failed && report.File.Kind == TScoreProblem::spUnreadable;
    if (const QString file = FileText(report.File); !file.isEmpty() && !toldAlready)
        sentences.append(file);
    return sentences.join(QLatin1Char(' '));
}

QString LostAtExit(const QString &folder, const TScoreProblem &problem)
{
    //: As the game closes, in a window and on the terminal; %1: the folder, in
    //: quotation marks; %2: why, as the end of a sentence.
    return TTranslation::translate(
               "ScoreText", "Nie udało się zapisać wyników w folderze %1: %2. Niezapisane wyniki zostaną utracone.")
        .arg(QuotedPath(folder), FailureReason(problem));
}

QString RecordPlace(int place, TGameLevel level)
{
    //: Above the best scores after a game that made its level's ten; %1: the
    //: place, as one of the ordinals above; %2: the level's name.
    return TTranslation::translate("ScoreText", "Twój wynik zajął %1 miejsce na poziomie „%2”.")
        .arg(Ordinal(place), LevelName(level));
}

QString TypeYourName()
{
    //: Under the place: the player's name stands in the new row, ready to be
    //: typed over.
    return TTranslation::translate("ScoreText", "Wpisz swoje imię i naciśnij Enter.");
}

} // namespace ScoreText
