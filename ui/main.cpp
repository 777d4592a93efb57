// Zembliki: catch the animals before they run away.

#include "commandline.h"
#include "errorbox.h"
#include "mainform.h"
#include "scorescommand.h"
#include "termination.h"
#include "translation.h"
#include "windowsystem.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

// Exit codes: 0 played or answered, 1 no display (or output lost), 2 a wrong
// command line.
int Print(std::ostream &stream, const std::string &text, int exitCode)
{
    stream << text << std::flush;
    return stream ? exitCode : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The player's language, before the first word is printed.
    const TTranslation translation(PlayerLanguage());
    const TCommandLine commandLine = ReadCommandLine(argc, argv);
    switch (commandLine.Action) {
    case TCommandLine::caHelp:
        return Print(std::cout, HelpText(), 0);
    case TCommandLine::caVersion:
        return Print(std::cout, VersionText() + '\n', 0);
    case TCommandLine::caScores:
        return PrintBestScores();
    case TCommandLine::caWrong:
        return Print(std::cerr, commandLine.Error + '\n', 2);
    case TCommandLine::caPlay:
        break;
    }

    const auto application = ConnectToWindowSystem(argc, argv);
    QuitOnTerminationSignals();
    try {
        TMainForm form(commandLine.Seed);
        form.show();
        application->exec();
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }
    return 0;
}
