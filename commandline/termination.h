#pragma once

// SIGTERM (the session ending, `kill`), SIGINT (Ctrl+C in the terminal) and
// SIGHUP (the terminal closing) end the game as closing its main window does:
// the loop ends, the windows go and main returns 0.
//
// First thing in main, before anything that takes time: from now on these
// signals are noted instead of ending the program at once. A signal that was
// ignored when the program started stays ignored, as the player asked: nohup
// ignores SIGHUP, and a shell ignores SIGINT for a job it runs in the
// background.
void NoteTerminationSignals();

// Once the application object exists: a signal noted before or after ends
// every event loop, a modal window's included, so that main goes on to end
// the program.
void QuitOnTerminationSignals();

// Whether one of the signals has come; main asks before it enters the loop,
// which a signal during start-up must not leave running.
bool TerminationRequested();
