#include "scoretext.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace ScoreText {
namespace {

// The rules know no language: their level table (game/game.cpp) names the
// levels in Polish, and each name is translated where it is shown. Listed
// here for lupdate; a name missing here stays Polish in English, which the
// tests of the English windows find.
[[maybe_unused]] constexpr const char *LevelNames[] = {
    QT_TRANSLATE_NOOP("Level", "Początkujący"),
    QT_TRANSLATE_NOOP("Level", "Średniozaawansowany"),
    QT_TRANSLATE_NOOP("Level", "Ekspert"),
};

// The place and the points line up on the right, the rest on the left.
bool IsNumberColumn(int column)
{
    return column < 2;
}

QString Padded(const QString &cell, int width, int column)
{
    return IsNumberColumn(column) ? cell.rightJustified(width) : cell.leftJustified(width);
}

} // namespace

QStringList ColumnTitles()
{
    return {QCoreApplication::translate("ScoreText", "Miejsce"), QCoreApplication::translate("ScoreText", "Punkty"),
            QCoreApplication::translate("ScoreText", "Gracz"), QCoreApplication::translate("ScoreText", "Data"),
            QCoreApplication::translate("ScoreText", "Ziarno")};
}

QString LevelName(TGameLevel level)
{
    return LevelName(LevelInfo(level).Caption);
}

QString LevelName(const std::string &caption)
{
    return QCoreApplication::translate("Level", caption.c_str());
}

QString Date(std::int64_t secondsSinceEpoch)
{
    //: How a date and time are written, in QDateTime's format.
    const QString format = QCoreApplication::translate("ScoreText", "dd.MM.yyyy HH:mm");
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(format);
}

QString NoScores()
{
    return QCoreApplication::translate("ScoreText", "Brak wyników na tym poziomie.");
}

QStringList Cells(int place, const TScore &score)
{
    return {QString::number(place), QString::number(score.Points), QString::fromStdString(score.Player),
            Date(score.EndedAt), score.Seed ? QString::number(*score.Seed) : QString()};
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
                widths[column] = std::max(widths[column], int(row[column].size()));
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

} // namespace ScoreText
