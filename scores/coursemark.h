#pragma once

#include "score.h"

// What a result's course says of it.
enum TCourseMark {
    cmNone,       // it has none: kept before courses were, or one that could not be kept
    cmAgrees,     // played again, it makes the result's points
    cmContradicts // played again it makes other points, or no whole game: mended by hand
};

TCourseMark CourseMarkOf(const TScore &score);
