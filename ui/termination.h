#pragma once

// From now on SIGTERM (the session ending, `kill`), SIGINT (Ctrl+C in the
// terminal) and SIGHUP (the terminal closing) end the game as closing its
// main window does: the windows close, the loop ends and main returns 0.
// Needs the application object.
void QuitOnTerminationSignals();
