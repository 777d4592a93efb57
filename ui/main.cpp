// Zembliki: catch the animals before they run away.

#include "commandline.h"
#include "errorbox.h"
#include "language.h"
#include "mainform.h"
#include "placement.h"
#include "quoting.h"
#include "scorescommand.h"
#include "standardstreams.h"
#include "systemerror.h"
#include "terminal.h"
#include "termination.h"
#include "translation.h"
#include "windowsystem.h"

#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

// Exit codes: 0 played or answered, 1 no display or an answer that could not
// be written, 2 a wrong command line, whether or not its line could be
// written.
int Answer(const std::string &text)
{
    if (Print(stdout, text))
        return 0;
    // Where stdout is closed or full, the player learns why nothing came,
    // if stderr can still tell them.
    const int error = errno;
    //: --help, --version or --scores could not write its answer (stdout
    //: closed or full): %1 is why, as the end of a sentence.
    static_cast<void>(
        Print(stderr, Filled(TTranslation::translate("main", "zembliki: Nie udało się wypisać odpowiedzi: %1."),
                             {SystemErrorText(error).toStdString()})
                          + '\n'));
    return 1;
}

// An answer on stdout, and after it on stderr the line on anything wrong.
int AnswerScores(const TScoresAnswer &answer)
{
    const int exitCode = Answer(answer.Text);
    if (!answer.Problem.empty())
        static_cast<void>(Print(stderr, answer.Problem + '\n'));
    return exitCode != 0 ? exitCode : answer.ExitCode;
}

int Wrong(const std::string &line)
{
    static_cast<void>(Print(stderr, line + '\n'));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    OpenClosedStandardStreams();
    NoteTerminationSignals();

    // The player's language, before the first word is printed.
    const TTranslation translation(PlayerLanguage());
    const TCommandLine commandLine = ReadCommandLine(argc, argv);
    switch (commandLine.Action) {
    case TCommandLine::caHelp:
        return Answer(HelpText());
    case TCommandLine::caVersion:
        return Answer(VersionText() + '\n');
    case TCommandLine::caScores:
        return AnswerScores(BestScoresAnswer());
    case TCommandLine::caCheckScores:
        return AnswerScores(CheckScoresAnswer());
    case TCommandLine::caExportCourse:
        return AnswerScores(ExportCourseAnswer(commandLine.ExportLevel, commandLine.ExportPlace));
    case TCommandLine::caWrong:
        return Wrong(commandLine.Error);
    case TCommandLine::caPlay:
        break;
    }

    // A course file is read before anything else starts; what is wrong with
    // it is told on the terminal, and again in the window, where a file
    // manager's player can see it.
    TCourseToWatch watch;
    if (commandLine.ReplayFile) {
        watch = ReadCourseToWatch(*commandLine.ReplayFile);
        if (!watch.Problem.empty())
            static_cast<void>(Print(stderr, "zembliki: " + watch.Problem + '\n'));
    }

    // Qt's own options go to the application object; the window's position
    // the game applies itself.
    std::vector<char *> qtArguments;
    for (const int index : commandLine.QtArguments)
        qtArguments.push_back(argv[index]);
    qtArguments.push_back(nullptr);
    int qtArgumentCount = int(qtArguments.size()) - 1;

    auto application = ConnectToWindowSystem(qtArgumentCount, qtArguments.data());
    if (!application)
        return 1;
    QuitOnTerminationSignals();
    try {
        TMainForm form(commandLine.Seed);
        if (commandLine.Position)
            PlaceOnScreen(&form, *commandLine.Position);
        form.show();
        if (watch.Score)
            QTimer::singleShot(0, &form, [&form, &watch] { form.Watch(*watch.Score); });
        else if (!watch.Problem.empty())
            QTimer::singleShot(0, &form, [&form, &watch] { form.CannotWatch(QString::fromStdString(watch.Problem)); });
        // A signal during start-up ends the program before the loop begins.
        if (!TerminationRequested())
            application->exec();
        // Ended by a signal, the program tells only the terminal.
        const QString lost = form.SaveBeforeExit(!TerminationRequested());
        if (!lost.isEmpty())
            static_cast<void>(Print(stderr, "zembliki: " + lost.toStdString() + '\n'));
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }
    CloseWindowSystem(std::move(application));
    return 0;
}
