#include "systemerror.h"

#include "translation.h"

#include <cerrno>
#include <cstring>

QString SystemErrorText(int error)
{
    switch (error) {
    //: What went wrong, as the end of a sentence after a colon: the causes a
    //: player can meet, in the game's own words.
    case EACCES:
    case EPERM:
        return TTranslation::translate("SystemError", "brak uprawnień");
    case ENOSPC:
    case EDQUOT:
        return TTranslation::translate("SystemError", "brak miejsca na dysku");
    case EROFS:
        return TTranslation::translate("SystemError", "dysk jest tylko do odczytu");
    case ENOTDIR:
        return TTranslation::translate("SystemError", "część ścieżki jest plikiem, a nie folderem");
    case EISDIR:
        return TTranslation::translate("SystemError", "w miejscu pliku jest folder");
    case ENOENT:
        return TTranslation::translate("SystemError", "nie ma takiego pliku ani folderu");
    case ELOOP:
    case EMLINK:
        return TTranslation::translate("SystemError", "za dużo dowiązań");
    case EIO:
        return TTranslation::translate("SystemError", "błąd wejścia-wyjścia");
    default:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}
