/*
 * Replays a non-empty course at its level and compares the points made.
 */
#include "coursemark.h"

#include "courseplayer.h"

TCourseMark CourseMarkOf(const TScore &score)
{
    if (score.Course.empty())
        return cmNone;
    return PlayedPoints(score.Course, score.Level) == score.Points ? cmAgrees : cmContradicts;
}
