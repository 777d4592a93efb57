#pragma once

#include <functional>

// Every random number of the game rules is drawn here, in the order the rules
// draw them. By default it is the C library's std::rand(), which the main window
// seeds once per run; the rules never seed it. A test can put a script of
// numbers in its place.
namespace GameRandom {

// The next number, 0 to RAND_MAX (at least 32767).
int Next();

// Draw from `source` instead of std::rand() from now on; an empty function
// brings std::rand() back.
void Replace(std::function<int()> source);

} // namespace GameRandom
