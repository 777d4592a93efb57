#pragma once

#include <QColor>
#include <QRect>

// The status band as the player sees it, in board pixels: 700 x 23 from
// (10, 525), right and bottom edges exclusive, in the forest floor's own flat
// green. The tests check the drawing against these figures rather than
// against the scene's own.
const QRect BandRect(10, 525, 700, 23);
constexpr QRgb BandColour = qRgb(115, 170, 55);
