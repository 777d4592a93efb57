#pragma once

#include <QString>

// What a system's error number means, in the game's own words, in the
// language it speaks, for the errors a player can meet (no permission, no
// space, a read-only disk, not a folder, a folder where a file should be, no
// such file, too many links, an input/output error); the system's own text
// for the rest. The end of a sentence, after a colon.
QString SystemErrorText(int error);
