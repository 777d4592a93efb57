#include "scoretext.h"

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

// A path as a message names it: its folder is the player's own business,
// but a very long one would push the rest of the message out of sight.
QString ShortPath(const QString &path)
{
    constexpr qsizetype Most = 80;
    if (path.size() <= Most)
        return path;
    return path.left(Most / 2 - 1) + QStringLiteral("…") + path.right(Most / 2);
}

QString Quoted(const QString &text)
{
    //: Quotation marks around a file's or folder's name.
    return TTranslation::translate("ScoreText", "„%1”").arg(ShortPath(text));
}

QString KeptAsideText(const TReadProblem &damage, const QString &aside)
{
    const QString name = Quoted(QFileInfo(aside).fileName());
    //: After a save that found the scores file damaged or not a file; %1: the
    //: new name, in quotation marks, of what was kept beside the new file.
    if (damage.Kind != DiskFile::fkNotAFile)
        return TTranslation::translate("ScoreText",
                                       "Plik wyników był uszkodzony; zachowano go jako %1, a wyniki zapisano od nowa.")
            .arg(name);
    switch (damage.What) {
    case DiskFile::snFolder:
        return TTranslation::translate(
                   "ScoreText",
                   "W miejscu pliku wyników był folder; przeniesiono go jako %1, a wyniki zapisano od nowa.")
            .arg(name);
    case DiskFile::snBrokenLink:
        return TTranslation::translate(
                   "ScoreText",
                   "Plik wyników był dowiązaniem prowadzącym donikąd; przeniesiono je jako %1, a wyniki zapisano od "
                   "nowa.")
            .arg(name);
    case DiskFile::snOther:
        break;
    }
    return TTranslation::translate(
               "ScoreText",
               "W miejscu pliku wyników było coś, co nie jest zwykłym plikiem; przeniesiono to jako %1, a wyniki "
               "zapisano od nowa.")
        .arg(name);
}

QString ReadProblemText(const TReadProblem &read)
{
    switch (read.Kind) {
    case DiskFile::fkMissing:
        return {};
    case DiskFile::fkNotAFile:
        switch (read.What) {
        case DiskFile::snFolder:
            return TTranslation::translate("ScoreText", "W miejscu pliku wyników jest folder.");
        case DiskFile::snBrokenLink:
            return TTranslation::translate("ScoreText", "Plik wyników jest dowiązaniem prowadzącym donikąd.");
        case DiskFile::snOther:
            break;
        }
        return TTranslation::translate("ScoreText", "W miejscu pliku wyników jest coś, co nie jest zwykłym plikiem.");
    case DiskFile::fkUnreadable:
        return TTranslation::translate("ScoreText", "Nie można odczytać pliku wyników: %1.")
            .arg(SystemErrorText(read.Error));
    case DiskFile::fkRead:
        break;
    }
    switch (read.Damage) {
    case ScoreFile::dmNone:
        return {};
    case ScoreFile::dmNoVersion:
        return TTranslation::translate(
            "ScoreText", "Plik wyników jest uszkodzony (brak wiersza z wersją); pokazano to, co dało się odczytać.");
    case ScoreFile::dmNewerVersion:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników zapisała nowsza wersja gry; pokazano to, co dało się odczytać.");
    case ScoreFile::dmBadLines:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników jest uszkodzony (wiersz %1); pokazano to, co dało się odczytać.")
            .arg(read.FirstBadLine);
    case ScoreFile::dmTooLarge:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników jest za duży; pokazano to, co dało się odczytać z jego początku.");
    case ScoreFile::dmExtraResults:
        return TTranslation::translate("ScoreText",
                                       "Plik wyników ma więcej niż dziesięć wyników na poziomie; pokazano najlepsze.");
    case ScoreFile::dmRepeatedNumber:
        return TTranslation::translate(
            "ScoreText", "Plik wyników jest uszkodzony (dwa wyniki mają ten sam numer); pokazano to, co dało się "
                         "odczytać.");
    }
    return {};
}

} // namespace

QStringList ColumnTitles()
{
    //: The best scores' column titles: place in the table, points, the player's
    //: name, when the game ended, the number the game was started with (--seed).
    return {TTranslation::translate("ScoreText", "Miejsce"), TTranslation::translate("ScoreText", "Punkty"),
            TTranslation::translate("ScoreText", "Gracz"), TTranslation::translate("ScoreText", "Data"),
            TTranslation::translate("ScoreText", "Ziarno")};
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
    return {QString::number(place), QString::number(score.Points), ScoreFile::ShownPlayerName(score.Player),
            Date(score.EndedAt), score.Seed ? QString::number(*score.Seed) : QString()};
}

QString SeedTip(unsigned seed)
{
    //: The tooltip of a seed in the best scores; %1: the seed. --seed is the
    //: option's name and stays as it is.
    return TTranslation::translate("ScoreText", "Rozegrana z opcją --seed %1: te same Zembliki w tych samych miejscach")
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

QString FailureReason(const TDiskProblem &problem)
{
    switch (problem.Step) {
    case TDiskProblem::dsNone:
        return {};
    //: Why a result could not be saved, as the end of a sentence after a colon;
    //: %1, where there is one: what went wrong on the disk.
    case TDiskProblem::dsLockBusy:
        return TTranslation::translate("ScoreText", "plik wyników zajmuje inna uruchomiona kopia gry");
    case TDiskProblem::dsLockLost:
        return TTranslation::translate("ScoreText", "inna kopia gry przejęła plik wyników, gdy ta nie odpowiadała");
    case TDiskProblem::dsTooSlow:
        return TTranslation::translate("ScoreText", "dysk nie odpowiedział na czas");
    case TDiskProblem::dsRead:
        return TTranslation::translate("ScoreText", "nie można odczytać pliku wyników (%1)")
            .arg(SystemErrorText(problem.Error));
    case TDiskProblem::dsKeepAside:
        return TTranslation::translate("ScoreText", "nie można odłożyć uszkodzonego pliku wyników (%1)")
            .arg(SystemErrorText(problem.Error));
    case TDiskProblem::dsFlush:
    case TDiskProblem::dsFlushFolder:
        return TTranslation::translate("ScoreText", "zapis nie dotarł na dysk (%1)")
            .arg(SystemErrorText(problem.Error));
    case TDiskProblem::dsMakeFolder:
    case TDiskProblem::dsLock:
    case TDiskProblem::dsWrite:
    case TDiskProblem::dsReplace:
        break;
    }
    switch (problem.Error) {
    case 0:
        return TTranslation::translate("ScoreText", "nie można zablokować pliku wyników");
    case ENOSPC:
    case EDQUOT:
    case EROFS:
        return SystemErrorText(problem.Error);
    case ENOTDIR:
        //: %1: a file, in quotation marks, standing where a folder should be.
        return TTranslation::translate("ScoreText", "%1 jest plikiem, a nie folderem").arg(Quoted(problem.Path));
    case EACCES:
    case EPERM:
        //: %1: the folder, in quotation marks.
        return TTranslation::translate("ScoreText", "brak uprawnień do zapisu w %1").arg(Quoted(problem.Path));
    default:
        break;
    }
    //: %1: what went wrong; %2: the file or folder, in quotation marks.
    return TTranslation::translate("ScoreText", "%1 (%2)").arg(SystemErrorText(problem.Error), Quoted(problem.Path));
}

QString SaveFailure(const TDiskProblem &problem)
{
    //: %1: why, as the end of a sentence. The game keeps the result for the
    //: rest of the run and tries again with the next save and as it closes.
    return TTranslation::translate("ScoreText", "Nie udało się zapisać wyniku: %1. Gra pamięta go do zamknięcia.")
        .arg(FailureReason(problem));
}

QString Problem(const TScoreReport &report)
{
    QStringList sentences;
    if (report.LastSave.Failed)
        sentences.append(SaveFailure(report.LastSave.Failed));
    if (!report.LastSave.LockSetAside.isEmpty()) {
        //: %1: the new name, in quotation marks, of what stood where the
        //: scores file's lock should be.
        sentences.append(
            TTranslation::translate(
                "ScoreText", "W miejscu blokady pliku wyników było coś, co nie jest plikiem; przeniesiono to jako %1.")
                .arg(Quoted(QFileInfo(report.LastSave.LockSetAside).fileName())));
    }
    if (!report.LastSave.KeptAside.isEmpty())
        sentences.append(KeptAsideText(report.LastSave.Damage, report.LastSave.KeptAside));
    // A save that failed has said why already, where the file could not be
    // read either.
    const bool toldAlready = report.LastSave.Failed && report.Read.Kind == DiskFile::fkUnreadable;
    if (const QString read = ReadProblemText(report.Read); !read.isEmpty() && !toldAlready)
        sentences.append(read);
    return sentences.join(QLatin1Char(' '));
}

QString LostAtExit(const QString &folder, const TDiskProblem &problem)
{
    //: As the game closes, in a window and on the terminal; %1: the folder, in
    //: quotation marks; %2: why, as the end of a sentence.
    return TTranslation::translate(
               "ScoreText",
               "Nie udało się zapisać wyników w folderze %1: %2. Niezapisane wyniki przepadają wraz z zamknięciem "
               "gry.")
        .arg(Quoted(folder), FailureReason(problem));
}

QString RecordPlace(int place, TGameLevel level)
{
    //: Above the best scores after a game that made its level's ten; %1: the
    //: place, 1 to 10; %2: the level's name.
    return TTranslation::translate("ScoreText", "Twój wynik: %1. miejsce na poziomie %2.")
        .arg(QString::number(place), LevelName(level));
}

QString TypeYourName()
{
    //: Under the place: the player's name stands in the new row, ready to be
    //: typed over.
    return TTranslation::translate("ScoreText", "Wpisz swoje imię i naciśnij Enter.");
}

} // namespace ScoreText
