#include "commandline.h"

#include "quoting.h"
#include "scorefile.h"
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
// The window's geometry, which the game applies itself.
constexpr std::string_view GeometryOptions[] = {"qwindowgeometry", "geometry"};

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

// Reads the digits at `at` as a number of at most five digits.
std::optional<int> ReadNumber(std::string_view text, std::size_t &at)
{
    const std::size_t start = at;
    while (at < text.size() && at - start < 6 && text[at] >= '0' && text[at] <= '9')
        ++at;
    if (at == start || at - start > 5)
        return std::nullopt;
    return std::stoi(std::string(text.substr(start, at - start)));
}

// X11's geometry, [=][WIDTHxHEIGHT][{+-}X{+-}Y], as Qt's -qwindowgeometry and
// -geometry take it. The size is read and left aside: the board's size is
// fixed. Nothing for a text that is no geometry; no position for one without.
std::optional<std::optional<TWindowPosition>> ReadGeometry(std::string_view text)
{
    std::size_t at = text.substr(0, 1) == "=" ? 1 : 0;
    const std::size_t start = at;
    if (at < text.size() && text[at] != '+' && text[at] != '-') {
        if (!ReadNumber(text, at) || at >= text.size() || (text[at] != 'x' && text[at] != 'X'))
            return std::nullopt;
        ++at;
        if (!ReadNumber(text, at))
            return std::nullopt;
    }
    const auto readOffset = [&text, &at](int &offset, bool &fromFarEdge) {
        if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
            return false;
        fromFarEdge = text[at++] == '-';
        const std::optional<int> value = ReadNumber(text, at);
        offset = value.value_or(0);
        return value.has_value();
    };
    std::optional<TWindowPosition> position;
    if (at < text.size()) {
        TWindowPosition corner;
        if (!readOffset(corner.X, corner.FromRight) || !readOffset(corner.Y, corner.FromBottom))
            return std::nullopt;
        position = corner;
    }
    if (at != text.size() || at == start)
        return std::nullopt;
    return position;
}

// One line: who speaks, what is wrong, where to look.
TCommandLine WrongCommandLine(const std::string &what)
{
    TCommandLine result;
    result.Action = TCommandLine::caWrong;
    //: A wrong command line, one line on the terminal: %1 is what is wrong,
    //: a sentence (one of the texts that follow); zembliki --help stays as it
    //: is, in the quotation marks of the language.
    result.Error = Filled(TTranslation::translate("CommandLine", "zembliki: %1. Zobacz „zembliki --help”."), {what});
    return result;
}

TCommandLine WrongSeed(std::string_view text)
{
    //: The value of --seed, which seeds the random numbers, is no whole
    //: number in range: %1 is the value, quoted; %2 the largest seed.
    return WrongCommandLine(Filled(
        TTranslation::translate("CommandLine", "%1 nie jest poprawnym ziarnem: potrzebna liczba całkowita od 0 do %2"),
        {Quoted(text), std::to_string(MaxSeed)}));
}

TCommandLine WrongGeometry(std::string_view text)
{
    //: The value of -geometry or -qwindowgeometry, where the window goes,
    //: cannot be read: %1 is the value, quoted; +100+50 stays as it is.
    return WrongCommandLine(
        Filled(TTranslation::translate("CommandLine", "%1 nie jest poprawną geometrią okna (oczekiwano np. +100+50)"),
               {Quoted(text)}));
}

std::string_view OptionName(std::string_view argument)
{
    return argument.substr(argument[1] == '-' ? 2 : 1);
}

// Qt's options, -name or --name: how many of the arguments that follow are
// the option's value (0 or 1), or nothing for an option that Qt does not know.
std::optional<int> QtOptionValues(std::string_view argument)
{
    const std::string_view name = OptionName(argument);
    if (IsOneOf(name, QtOptionsWithValue))
        return 1;
    if (IsOneOf(name, QtFlags) || StartsWithOneOf(name, QtOptionsWithAttachedValue))
        return 0;
    return std::nullopt;
}

// The options that answer at once and end the program: --help, --version,
// --scores, --check-scores.
std::optional<TCommandLine::TAction> AnsweringOption(std::string_view argument)
{
    if (argument == "--help" || argument == "-h")
        return TCommandLine::caHelp;
    if (argument == "--version" || argument == "-v")
        return TCommandLine::caVersion;
    if (argument == "--scores")
        return TCommandLine::caScores;
    if (argument == "--check-scores")
        return TCommandLine::caCheckScores;
    return std::nullopt;
}

// LEVEL:PLACE of --export-course, the level as the scores file names it.
bool ReadResultPlace(std::string_view value, TCommandLine &result)
{
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::optional<TGameLevel> level = ScoreFile::LevelOfKey(QByteArrayView(value.data(), qsizetype(colon)));
    const std::string_view place = value.substr(colon + 1);
    if (!level || place.empty() || place.size() > 2
        || !std::all_of(place.begin(), place.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    result.ExportLevel = *level;
    result.ExportPlace = std::stoi(std::string(place));
    return result.ExportPlace >= 1 && result.ExportPlace <= 10;
}

// --seed N or --seed=N at argv[i], past whose value it moves i; nothing, or
// the mistake.
std::optional<TCommandLine> TakeSeed(TCommandLine &result, std::string_view argument, int &i, int argc,
                                     const char *const *argv)
{
    const bool attached = argument != "--seed";
    if (!attached && i + 1 >= argc)
        //: --seed came last, without its number: %1 is the option, quoted.
        return WrongCommandLine(
            Filled(TTranslation::translate("CommandLine", "Opcja %1 wymaga liczby"), {Quoted(argument)}));
    const std::string_view seed = attached ? argument.substr(7) : std::string_view(argv[++i]);
    result.Seed = ReadSeed(seed);
    if (!result.Seed)
        return WrongSeed(seed);
    return std::nullopt;
}

// A course file to watch: the first argument that is no option, or
// --replay's value. Nothing, or the mistake of a second one.
std::optional<TCommandLine> TakeReplayFile(TCommandLine &result, std::string_view file)
{
    if (result.ReplayFile)
        //: An argument that is no option, after the course file: %1 is the
        //: argument, quoted.
        return WrongCommandLine(
            Filled(TTranslation::translate("CommandLine", "Nieoczekiwany argument %1"), {Quoted(file)}));
    result.ReplayFile = std::string(file);
    return std::nullopt;
}

// --replay FILE or --export-course LEVEL:PLACE at argv[i], past whose value
// it moves i. Nothing to go on with, or what the command line comes to: a
// mistake, or the export.
std::optional<TCommandLine> TakeCourseOption(TCommandLine &result, std::string_view option, int &i, int argc,
                                             const char *const *argv)
{
    if (i + 1 >= argc)
        //: --replay or --export-course came last, without its value: %1 is
        //: the option, quoted.
        return WrongCommandLine(
            Filled(TTranslation::translate("CommandLine", "Opcja %1 wymaga wartości"), {Quoted(option)}));
    const std::string_view value = argv[++i] ? argv[i] : "";
    if (option == "--replay")
        return TakeReplayFile(result, value);
    if (!ReadResultPlace(value, result))
        //: --export-course's value is no level:place; %1 is the value, quoted.
        //: The level words stay as they are.
        return WrongCommandLine(
            Filled(TTranslation::translate("CommandLine", "%1 nie jest wynikiem w postaci beginner:1, "
                                                          "intermediate:2 albo expert:3 (miejsce od 1 do 10)"),
                   {Quoted(value)}));
    result.Action = TCommandLine::caExportCourse;
    return result;
}

// Qt's option at argv[i], with its value if it takes one, past which it moves
// i: the window's geometry is the game's to read, the rest goes on to the
// application object. Nothing, or the mistake.
std::optional<TCommandLine> TakeQtOption(TCommandLine &result, std::string_view argument, int &i, int argc,
                                         const char *const *argv, int values)
{
    if (values > 0 && i + 1 >= argc)
        //: One of Qt's options (such as -style) came last, without its
        //: value: %1 is the option, quoted.
        return WrongCommandLine(
            Filled(TTranslation::translate("CommandLine", "Opcja %1 wymaga wartości"), {Quoted(argument)}));
    if (IsOneOf(OptionName(argument), GeometryOptions)) {
        ++i;
        const std::string_view geometry = argv[i] ? argv[i] : "";
        const auto read = ReadGeometry(geometry);
        if (!read)
            return WrongGeometry(geometry);
        if (*read)
            result.Position = *read;
        return std::nullopt;
    }
    for (int value = 0; value <= values; ++value)
        result.QtArguments.push_back(i + value);
    i += values;
    return std::nullopt;
}

} // namespace

TCommandLine ReadCommandLine(int argc, const char *const *argv)
{
    TCommandLine result;
    result.QtArguments.push_back(0);
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i] ? argv[i] : "";

        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            if (std::optional<TCommandLine> wrong = TakeReplayFile(result, argument))
                return *wrong;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (const std::optional<TCommandLine::TAction> answer = AnsweringOption(argument)) {
            result.Action = *answer;
            return result;
        } else if (argument == "--seed" || argument.substr(0, 7) == "--seed=") {
            if (std::optional<TCommandLine> wrong = TakeSeed(result, argument, i, argc, argv))
                return *wrong;
        } else if (argument == "--replay" || argument == "--export-course") {
            if (std::optional<TCommandLine> answer = TakeCourseOption(result, argument, i, argc, argv))
                return *answer;
        } else if (const std::optional<int> values = QtOptionValues(argument)) {
            if (std::optional<TCommandLine> wrong = TakeQtOption(result, argument, i, argc, argv, *values))
                return *wrong;
        } else {
            //: %1 is the option, quoted.
            return WrongCommandLine(
                Filled(TTranslation::translate("CommandLine", "Nieznana opcja %1"), {Quoted(argument)}));
        }
    }
    return result;
}

std::string HelpText()
{
    //: --help; the option names and $XDG_DATA_HOME stay as they are.
    return Filled(TTranslation::translate(
                      "CommandLine", "Użycie: zembliki [OPCJA...] [PLIK]\n"
                                     "Gra zręcznościowa: łap Zembliki, zanim uciekną. Klikaj je myszą, póki nie minie\n"
                                     "30 sekund.\n"
                                     "\n"
                                     "Opcje:\n"
                                     "  -h, --help         wypisuje tę pomoc i kończy działanie\n"
                                     "  -v, --version      wypisuje wersję programu i kończy działanie\n"
                                     "      --scores       wypisuje najlepsze wyniki na każdym poziomie i kończy\n"
                                     "                     działanie\n"
                                     "      --check-scores rozgrywa ponownie przebieg każdego wyniku i wypisuje\n"
                                     "                     te, których punktów przebieg nie daje\n"
                                     "      --export-course POZIOM:MIEJSCE\n"
                                     "                     wypisuje przebieg wyniku, np. expert:1, jako plik\n"
                                     "      --replay PLIK  pokazuje grę z pliku przebiegu (tak samo sam PLIK)\n"
                                     "      --seed LICZBA  ustala ziarno losowania (od 0 do %1) zamiast brać\n"
                                     "                     je z zegara: ta sama liczba daje te same Zembliki\n"
                                     "                     w tych samych miejscach\n"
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
