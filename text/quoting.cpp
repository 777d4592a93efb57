#include "quoting.h"

#include "characters.h"
#include "translation.h"

#include <cstdio>

namespace {

// One character of the text: its code point, or none for a byte that does
// not start valid UTF-8, and how many bytes it takes.
struct TCharacter
{
    char32_t CodePoint;
    bool Valid;
    std::size_t Bytes;
};

bool Between(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// Reads one character at `at`. Overlong forms, surrogates and code points
// past U+10FFFF are not valid UTF-8: their first byte counts as a stray byte.
TCharacter ReadCharacter(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, true, 1};

    std::size_t length = 0;
    // Where the second byte may lie.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (Between(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (Between(lead, 0xE0, 0xEF)) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (Between(lead, 0xF0, 0xF4)) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, false, 1};
    }
    if (!Between(byte(1), low, high))
        return {0, false, 1};
    for (std::size_t i = 2; i < length; ++i)
        if (!Between(byte(i), 0x80, 0xBF))
            return {0, false, 1};

    char32_t codePoint = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    return {codePoint, true, length};
}

// Characters that make a terminal do something, or make the line read in
// another order than it is written.
bool IsControl(char32_t c)
{
    return IsControlCharacter(c) || IsDirectionMark(c);
}

std::string Hex(const char *format, unsigned value)
{
    char escape[8] = {};
    static_cast<void>(std::snprintf(escape, sizeof escape, format, value));
    return escape;
}

// How one character shows, and how many characters that takes on the line.
std::string Shown(std::string_view text, const TCharacter &character, std::size_t at, std::size_t &width)
{
    std::string shown;
    if (!character.Valid) {
        shown = Hex("\\x%02X", static_cast<unsigned char>(text[at]));
    } else if (character.CodePoint == '\\') {
        shown = "\\\\";
    } else if (character.CodePoint == '\n') {
        shown = "\\n";
    } else if (character.CodePoint == '\r') {
        shown = "\\r";
    } else if (character.CodePoint == '\t') {
        shown = "\\t";
    } else if (IsControl(character.CodePoint)) {
        shown = character.CodePoint < 0x80 ? Hex("\\x%02X", unsigned(character.CodePoint))
                                           : Hex("\\u%04X", unsigned(character.CodePoint));
    } else {
        width = 1;
        return std::string(text.substr(at, character.Bytes));
    }
    width = shown.size();
    return shown;
}

} // namespace

std::string Escaped(std::string_view text, std::size_t limit)
{
    std::string escaped;
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const TCharacter character = ReadCharacter(text, at);
        std::size_t pieceWidth = 0;
        const std::string piece = Shown(text, character, at, pieceWidth);
        if (width + pieceWidth > limit)
            return escaped + "…";
        escaped += piece;
        width += pieceWidth;
        at += character.Bytes;
    }
    return escaped;
}

std::string Quoted(std::string_view text, std::size_t limit)
{
    //: Quotation marks around a text from outside the game: an argument the
    //: player gave, a system's message.
    return Filled(TTranslation::translate("CommandLine", "„%1”"), {Escaped(text, limit)});
}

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
