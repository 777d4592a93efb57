#pragma once

#include <QString>

class TGame;

// The line at the bottom of the board: the score and the whole seconds left
// while a game runs, otherwise what to press next.
QString StatusText(const TGame &game);
