#pragma once

#include <optional>
#include <string>

// What the player asked for on the command line. It is read before the
// application object exists, so that --help, --version and a wrong option
// need no display. Qt's own options (-platform, -style, ...) are let through
// for the application object to take.
struct TCommandLine
{
    enum TAction { caPlay, caHelp, caVersion, caScores, caWrong };

    TAction Action = caPlay;
    // --seed N: the random numbers start from N instead of the time, so the
    // same N brings the same animals to the same places.
    std::optional<unsigned> Seed;
    // For caWrong: one line that names what is wrong and points to --help.
    std::string Error;
};

// Reads the arguments after the program's name. The first of --help,
// --version, --scores or a mistake decides, as with every GNU program.
TCommandLine ReadCommandLine(int argc, const char *const *argv);

// The text --help prints: usage, every option, the keys.
std::string HelpText();

// The line --version prints, such as "zembliki 1.0.0".
std::string VersionText();
