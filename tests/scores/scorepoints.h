#pragma once

#include "scoretable.h"

#include <QList>

// The points of every result a table keeps, level by level, best first: a
// short way to say what a table holds.
inline QList<int> Points(const TScoreTable &table)
{
    QList<int> points;
    for (const TGameLevel level : AllLevels)
        for (const TScore &score : table.Level(level))
            points.append(score.Points);
    return points;
}
