#pragma once

#include <QFont>
#include <QString>

class TGame;

// 16 points on the 96 dpi board the game is laid out for, in the system's
// sans-serif face.
QFont StatusFont();

// The line at the bottom of the board: the score and the whole seconds left
// while a game runs, otherwise what to press next.
QString StatusText(const TGame &game);
