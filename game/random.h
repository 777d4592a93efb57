#pragma once

#include <functional>

// Every random number of the game rules is drawn here, in the order the rules
// draw them. By default it is the C library's std::rand(), which the main window
// seeds once per run; the rules never seed it. A test can put a script of
// numbers in its place, and a course played again puts in the numbers its
// game drew.
namespace GameRandom {

// Asked for a number from 0 to bound - 1.
using TSource = std::function<int(int bound)>;

// A number from 0 to bound - 1 (bound > 0): std::rand() % bound, or what the
// source in its place gives.
int Below(int bound);

// Draw from `source` instead of std::rand() from now on; an empty function
// brings std::rand() back. The source that was in place is returned.
TSource Replace(TSource source);

// Every number drawn is also handed to `tape`, with its bound, while it is
// set: a course being recorded. An empty function stops it.
void Record(std::function<void(int number, int bound)> tape);

} // namespace GameRandom
