#pragma once

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// The longest a quoted text gets, in characters, before it is shortened.
inline constexpr std::size_t QuotedLimit = 64;

// A text from outside the game (an argument, a system's message) as the
// game's one-line messages echo it: between the quotation marks of the
// language spoken (Polish „ and ”), with nothing in it that
// could break the line or steer the terminal. A backslash, a control
// character, a character that reorders the line and a byte that is not part
// of valid UTF-8 show as C-style escapes (\\, \n, \x1B, \u202E, \xFF); a text
// longer than `limit` characters, escapes counted, shows its start and an
// ellipsis.
std::string Quoted(std::string_view text, std::size_t limit = QuotedLimit);

// The same without the quotation marks.
std::string Escaped(std::string_view text, std::size_t limit = QuotedLimit);

// A text of the language spoken with %1, %2, ... replaced by `values` in one
// pass, so that nothing a value holds is taken for a placeholder; the bytes
// of a value pass through as they are. For the lines printed before the
// application object exists, whose texts ask TTranslation themselves.
std::string Filled(const QString &text, std::initializer_list<std::string_view> values);
