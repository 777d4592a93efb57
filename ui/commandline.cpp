#include "commandline.h"

#include "settings.h"
#include "translation.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace {

// The options QGuiApplication, QApplication and the X11 platform take for
// themselves (see "Supported Command Line Options" in Qt's manual), each with
// one dash or two. The game leaves them to the application object.
constexpr std::string_view QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "icon",          "name",   "title",
    "visual",
};
constexpr std::string_view QtFlags[] = {
    "reverse", "widgetcount", "testability", "nograb", "dograb", "sync",
};
// The ones that take their value after '=' as well.
constexpr std::string_view QtOptionsWithAttachedValue[] = {"style=", "stylesheet=", "qmljsdebugger="};

constexpr unsigned long MaxSeed = UINT_MAX;

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::string_view (&names)[N])
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

template <std::size_t N>
bool StartsWithOneOf(std::string_view name, const std::string_view (&prefixes)[N])
{
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

// A text of the language spoken with %1, %2, ... replaced by `values` in
// one pass, so that nothing a value holds is taken for a placeholder; the
// bytes of an argument pass through as they are. The texts are printed
// before the application object exists, so they ask the translation itself.
std::string Filled(const QString &text, std::initializer_list<std::string_view> values)
{
    const std::string pattern = text.toStdString();
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : values.size();
        if (pattern[i] == '%' && number < values.size()) {
            result += *(values.begin() + number);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

std::string Quoted(std::string_view text)
{
    //: Quotation marks around an argument the player gave.
    return Filled(TTranslation::translate("CommandLine", "„%1”"), {text});
}

// A whole number from 0 to UINT_MAX in decimal digits, nothing else: no sign,
// no spaces, no fraction.
std::optional<unsigned> ReadSeed(std::string_view text)
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    for (const char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    const unsigned long value = std::strtoul(std::string(text).c_str(), nullptr, 10);
    if (value > MaxSeed)
        return std::nullopt;
    return unsigned(value);
}

// One line: who speaks, what is wrong, where to look.
TCommandLine WrongCommandLine(const std::string &what)
{
    TCommandLine result;
    result.Action = TCommandLine::caWrong;
    result.Error = Filled(TTranslation::translate("CommandLine", "zembliki: %1. Zobacz: zembliki --help"), {what});
    return result;
}

TCommandLine WrongSeed(std::string_view text)
{
    return WrongCommandLine(Filled(
        TTranslation::translate("CommandLine", "%1 nie jest poprawnym ziarnem: potrzebna liczba całkowita od 0 do %2"),
        {Quoted(text), std::to_string(MaxSeed)}));
}

// Qt's options, -name or --name: how many of the arguments that follow are
// the option's value (0 or 1), or nothing for an option that Qt does not know.
std::optional<int> QtOptionValues(std::string_view argument)
{
    const std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
    if (IsOneOf(name, QtOptionsWithValue))
        return 1;
    if (IsOneOf(name, QtFlags) || StartsWithOneOf(name, QtOptionsWithAttachedValue))
        return 0;
    return std::nullopt;
}

// The options that answer at once and end the program: --help, --version,
// --scores.
std::optional<TCommandLine::TAction> AnsweringOption(std::string_view argument)
{
    if (argument == "--help" || argument == "-h")
        return TCommandLine::caHelp;
    if (argument == "--version" || argument == "-v")
        return TCommandLine::caVersion;
    if (argument == "--scores")
        return TCommandLine::caScores;
    return std::nullopt;
}

} // namespace

TCommandLine ReadCommandLine(int argc, const char *const *argv)
{
    TCommandLine result;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";
        const bool hasNext = i + 1 < argc;

        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return WrongCommandLine(
                Filled(TTranslation::translate("CommandLine", "nieoczekiwany argument %1"), {Quoted(argument)}));

        if (argument == "--") {
            optionsEnded = true;
        } else if (const std::optional<TCommandLine::TAction> answer = AnsweringOption(argument)) {
            result.Action = *answer;
            return result;
        } else if (argument == "--seed" || argument.substr(0, 7) == "--seed=") {
            const bool attached = argument != "--seed";
            if (!attached && !hasNext)
                return WrongCommandLine(
                    Filled(TTranslation::translate("CommandLine", "opcja %1 wymaga liczby"), {Quoted(argument)}));
            const std::string_view seed = attached ? argument.substr(7) : std::string_view(argv[++i]);
            result.Seed = ReadSeed(seed);
            if (!result.Seed)
                return WrongSeed(seed);
        } else if (const std::optional<int> values = QtOptionValues(argument)) {
            if (*values > 0 && !hasNext)
                return WrongCommandLine(
                    Filled(TTranslation::translate("CommandLine", "opcja %1 wymaga wartości"), {Quoted(argument)}));
            i += *values;
        } else {
            return WrongCommandLine(
                Filled(TTranslation::translate("CommandLine", "nieznana opcja %1"), {Quoted(argument)}));
        }
    }
    return result;
}

std::string HelpText()
{
    //: --help; the option names and $XDG_DATA_HOME stay as they are.
    return Filled(TTranslation::translate(
                      "CommandLine", "Użycie: zembliki [OPCJA...]\n"
                                     "Zembliki: łap zwierzaki, zanim uciekną. Klikaj je myszą, zanim minie 30 sekund.\n"
                                     "\n"
                                     "Opcje:\n"
                                     "  -h, --help         wypisuje tę pomoc i kończy działanie\n"
                                     "  -v, --version      wypisuje wersję programu i kończy działanie\n"
                                     "      --scores       wypisuje najlepsze wyniki na każdym poziomie i kończy\n"
                                     "                     działanie\n"
                                     "      --seed LICZBA  losuje zwierzaki od podanej liczby (od 0 do %1)\n"
                                     "                     zamiast od zegara: ta sama liczba daje te same\n"
                                     "                     zwierzaki w tych samych miejscach\n"
                                     "\n"
                                     "Działają też standardowe opcje Qt, np. -platform, -style, -display.\n"
                                     "\n"
                                     "Klawisze: F2 nowa gra, F3 wstrzymanie i wznowienie gry, F4 najlepsze wyniki,\n"
                                     "F1 zasady gry.\n"
                                     "\n"
                                     "Najlepsze wyniki są w pliku $XDG_DATA_HOME/zembliki/scores.txt\n"
                                     "(zwykle ~/.local/share/zembliki/scores.txt).\n"),
                  {std::to_string(MaxSeed)});
}

std::string VersionText()
{
    return std::string("zembliki ") + ProgramVersion;
}
