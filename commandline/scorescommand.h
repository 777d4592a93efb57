#pragma once

#include "game.h"
#include "score.h"

#include <optional>
#include <string>

// What an option that answers without a window says: what it prints on
// stdout, the line on stderr on anything wrong (empty when all is well), and
// its exit code. Needs no display.
struct TScoresAnswer
{
    std::string Text;
    std::string Problem;
    int ExitCode = 0;
};

// zembliki --scores: the best scores of every level, with what each
// result's course says of it.
TScoresAnswer BestScoresAnswer();

// zembliki --check-scores: every result's course played again; a line for
// each result its course contradicts, and exit code 3 when there is one.
TScoresAnswer CheckScoresAnswer();

// zembliki --export-course LEVEL:PLACE: that result with its course, as a
// course file (exit code 1 when there is none).
TScoresAnswer ExportCourseAnswer(TGameLevel level, int place);

// The result of a course file, with its course, to watch; or why it cannot
// be, as a sentence about the file.
struct TCourseToWatch
{
    std::optional<TScore> Score;
    std::string Problem;
};
TCourseToWatch ReadCourseToWatch(const std::string &path);
