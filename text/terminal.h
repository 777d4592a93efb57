#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// What the program prints on the player's terminal (--help, --version,
// --scores and every line that says what went wrong) is written in the
// character set of the player's locale, so that a terminal of another set
// than UTF-8 shows it right.
//
// The set is the one the locale's character type names (LC_ALL, LC_CTYPE,
// LANG), as the C library reads it, or where that locale is not installed,
// the one its name gives (pl_PL.ISO-8859-2). The C and POSIX locales and a
// name that gives none get UTF-8: they say nothing of the terminal, and
// today's terminals are UTF-8. What the set cannot show is written as the
// locale transliterates it ("..." for "…", "z" for "ż" in ASCII), else as
// "?".

// Writes `utf8` to `stream` in the terminal's character set, in one write
// where the system allows it, after whatever `stream` holds. Adds nothing:
// a line carries its own '\n'. False where not all of it was written; errno
// then says why.
bool Print(std::FILE *stream, std::string_view utf8);

// The character set of the player's terminal, as named for iconv.
std::string TerminalCharacterSet();

// `utf8` in `characterSet`, as Print writes it.
std::string InCharacterSet(std::string_view utf8, const std::string &characterSet);
