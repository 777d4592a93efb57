#include "terminal.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

namespace {

constexpr char Utf8[] = "UTF-8";

// The locale's name for character types: the first of LC_ALL, LC_CTYPE
// and LANG that is set.
std::string CharacterTypeLocale()
{
    for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}

// "ISO-8859-2" of "pl_PL.ISO-8859-2@modifier"; nothing where the name has
// no set.
std::string NamedCharacterSet(const std::string &locale)
{
    const std::size_t dot = locale.find('.');
    if (dot == std::string::npos)
        return {};
    return locale.substr(dot + 1, locale.find('@', dot) - dot - 1);
}

bool IsUtf8(std::string set)
{
    for (char &c : set)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return set == "UTF-8" || set == "UTF8";
}

// The player's locale for character types, for the time it lives: iconv
// transliterates by the locale in use.
class TPlayerLocale
{
public:
    TPlayerLocale()
        : FLocale(newlocale(LC_CTYPE_MASK, "", locale_t(nullptr)))
        , FPrevious(FLocale ? uselocale(FLocale) : locale_t(nullptr))
    {
    }
    ~TPlayerLocale()
    {
        if (!FLocale)
            return;
        uselocale(FPrevious);
        freelocale(FLocale);
    }
    TPlayerLocale(const TPlayerLocale &) = delete;
    TPlayerLocale &operator=(const TPlayerLocale &) = delete;

private:
    const locale_t FLocale;
    const locale_t FPrevious;
};

bool WriteAll(int descriptor, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            return false;
        written += std::size_t(now);
    }
    return true;
}

} // namespace

std::string TerminalCharacterSet()
{
    const std::string locale = CharacterTypeLocale();
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return Utf8;
    std::string set;
    if (const locale_t installed = newlocale(LC_CTYPE_MASK, locale.c_str(), locale_t(nullptr))) {
        set = nl_langinfo_l(CODESET, installed);
        freelocale(installed);
    } else {
        set = NamedCharacterSet(locale);
    }
    return set.empty() ? Utf8 : set;
}

std::string InCharacterSet(std::string_view utf8, const std::string &characterSet)
{
    if (IsUtf8(characterSet))
        return std::string(utf8);
    iconv_t converter = iconv_open((characterSet + "//TRANSLIT").c_str(), Utf8);
    // iconv_open's failure is the address -1.
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return std::string(utf8);

    const TPlayerLocale transliteration;
    std::string converted;
    std::string input(utf8);
    char *in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        converted.append(buffer, std::size_t(out - buffer));
        if (result != std::size_t(-1) || errno == E2BIG)
            continue;
        // A byte that is not UTF-8 (EILSEQ), or a character cut off at the
        // end (EINVAL): a plain replacement, and on past it.
        converted += '?';
        ++in;
        --inLeft;
        while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
            ++in;
            --inLeft;
        }
    }
    // A set that shifts between states ends in its first one.
    char *out = buffer;
    std::size_t outLeft = sizeof buffer;
    if (iconv(converter, nullptr, nullptr, &out, &outLeft) != std::size_t(-1))
        converted.append(buffer, std::size_t(out - buffer));
    iconv_close(converter);
    return converted;
}

bool Print(std::FILE *stream, std::string_view utf8)
{
    if (std::fflush(stream) != 0)
        return false;
    const int descriptor = fileno(stream);
    if (descriptor < 0)
        return false;
    return WriteAll(descriptor, InCharacterSet(utf8, TerminalCharacterSet()));
}
