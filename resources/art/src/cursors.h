#pragma once

#include <QImage>

// The player's hand, 32 x 32, transparent around it: open while hunting,
// a fist at the moment of the catch.
QImage OpenHand();
QImage Fist();
