#pragma once

// A program started with stdin, stdout or stderr closed (`zembliki 2>&-`, as
// some launchers start programs) would give that number to the first file or
// socket it opens, and what it then prints for the player would go into it:
// into the connection to the window system, for one, which then breaks.
//
// First thing in main, before anything opens a file: each of the three that
// is closed is opened on /dev/null, read-only. Its number is taken; reading
// it finds nothing, and writing to it fails as writing to the closed stream
// would have (EBADF), so that `zembliki --version >&-` still says that its
// answer could not be written. Where /dev/null cannot be opened (a bare
// container), they stay closed.
void OpenClosedStandardStreams();
