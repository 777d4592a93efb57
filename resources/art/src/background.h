#pragma once

#include <QImage>

// The forest floor the Zembliki run about on, 780 x 550, opaque.
QImage Background();
