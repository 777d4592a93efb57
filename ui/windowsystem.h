#pragma once

#include "application.h"

#include <memory>

// Makes the application object, which connects to the window system. Where
// it cannot, Qt would abort with advice to reinstall the program, or crash
// for want of a screen; instead one line on stderr says what is wrong, and
// the program ends with exit code 1:
// - the platform plugin asked for (-platform, QT_QPA_PLATFORM) is not there,
//   or is there but cannot be loaded: the line names it;
// - no display can be reached (neither DISPLAY nor WAYLAND_DISPLAY set, a
//   server that refuses the connection), or the platform connects but has
//   no screen: the line says that the game needs a graphical display.
// For the last case it returns nothing, and main returns 1. What Qt says
// while it connects is held back until the connection stands, then passed on.
std::unique_ptr<TGameApplication> ConnectToWindowSystem(int &argc, char **argv);

// The program's last step, once the game's own teardown is done and nothing
// of the player's is left to save: the application object goes, and with it
// the connection to the window system.
void CloseWindowSystem(std::unique_ptr<TGameApplication> application);
