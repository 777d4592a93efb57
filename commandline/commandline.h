#pragma once

#include "game.h"

#include <optional>
#include <string>
#include <vector>

// Where the player wants the main window: its frame's top-left corner, or
// with FromRight or FromBottom its right or bottom edge, that many pixels from
// the left, top, right or bottom edge of the desktop, as X11's -geometry
// +X+Y, -X-Y and the like say it.
struct TWindowPosition
{
    int X = 0;
    int Y = 0;
    bool FromRight = false;
    bool FromBottom = false;
};

// What the player asked for on the command line. It is read before the
// application object exists, so that --help, --version and a wrong option
// need no display. Qt's own options (-platform, -style, ...) are let through
// for the application object to take.
struct TCommandLine
{
    enum TAction { caPlay, caHelp, caVersion, caScores, caCheckScores, caExportCourse, caWrong };

    TAction Action = caPlay;
    // --seed N: the random numbers start from N instead of the time, so the
    // same N brings the same animals to the same places.
    std::optional<unsigned> Seed;
    // Qt's -qwindowgeometry or X11's -geometry with a position; the game
    // places the window itself, kept on the screen, and its size stays fixed.
    std::optional<TWindowPosition> Position;
    // The arguments the application object gets, by their index: the
    // program's name and Qt's options, but not the window geometry.
    std::vector<int> QtArguments;
    // --replay FILE, or FILE alone: a course file to watch instead of playing.
    std::optional<std::string> ReplayFile;
    // For caExportCourse: the result whose course goes to stdout.
    TGameLevel ExportLevel = glIntermediate;
    int ExportPlace = 0;
    // For caWrong: one line that names what is wrong and points to --help.
    std::string Error;
};

// Reads the arguments after the program's name. The first of --help,
// --version, --scores, --check-scores, --export-course or a mistake
// decides, as with every GNU program.
TCommandLine ReadCommandLine(int argc, const char *const *argv);

// The text --help prints: usage, every option, the keys.
std::string HelpText();

// The line --version prints, such as "zembliki 1.0.0".
std::string VersionText();
