#pragma once

#include "drawing.h"

// The Zemblik, facing left: sitting up nibbling, and running.
// Both are drawn in units of about one pixel of their pictures.
TDrawing SeatedAnimal();
TDrawing RunningAnimal();
