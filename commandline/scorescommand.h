#pragma once

#include <string>

// What zembliki --scores answers: the best scores of every level, and in one
// line anything wrong with the file (empty when all is well). Needs no
// display.
struct TBestScoresAnswer
{
    std::string Text;
    std::string Problem;
};

TBestScoresAnswer BestScoresAnswer();
