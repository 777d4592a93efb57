#pragma once

#include "application.h"

#include <memory>

// Makes the application object, which connects to the window system. Where
// none can be reached (neither DISPLAY nor WAYLAND_DISPLAY set, or a server
// that refuses the connection), Qt would abort with advice to reinstall the
// program; instead one line on stderr says that the game needs a graphical
// display, and the program ends with exit code 1. What Qt says while it
// connects is held back until the connection stands, then passed on.
std::unique_ptr<TGameApplication> ConnectToWindowSystem(int &argc, char **argv);
