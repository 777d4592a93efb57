#pragma once

#include <QString>

// What a system's error number means, in the game's own words, in the
// language it speaks: the causes a player can meet (no permission, no space,
// a read-only disk, a closed output, a name too long, a socket where a file
// should be, a network drive gone...) each in words of their own, any other
// as the system's error with its number. The end of a sentence, after a
// colon.
QString SystemErrorText(int error);
