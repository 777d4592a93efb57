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
    //: Writing to a standard output or error that was closed.
    case EBADF:
        return TTranslation::translate("SystemError", "strumień jest zamknięty");
    //: Writing to a pipe whose reader has gone (zembliki --help | true).
    case EPIPE:
        return TTranslation::translate("SystemError", "odbiorca zamknął potok");
    case ENAMETOOLONG:
        return TTranslation::translate("SystemError", "za długa nazwa pliku lub ścieżka");
    //: Opening a socket, or a device whose hardware is missing.
    case ENXIO:
    case ENODEV:
        return TTranslation::translate("SystemError", "nie ma takiego urządzenia");
    //: Over the size a file may have (ulimit -f).
    case EFBIG:
        return TTranslation::translate("SystemError", "plik jest za duży");
    case EMFILE:
    case ENFILE:
        return TTranslation::translate("SystemError", "za dużo otwartych plików");
    case ENOMEM:
        return TTranslation::translate("SystemError", "brak pamięci");
    case EBUSY:
    case ETXTBSY:
        return TTranslation::translate("SystemError", "plik lub folder jest zajęty");
    case ENOLCK:
        return TTranslation::translate("SystemError", "nie można założyć blokady pliku");
    case EOPNOTSUPP:
        return TTranslation::translate("SystemError", "system plików nie obsługuje tej operacji");
    //: A home folder on a network drive.
    case ESTALE:
        return TTranslation::translate("SystemError", "plik na dysku sieciowym jest nieaktualny");
    case ETIMEDOUT:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNREFUSED:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        return TTranslation::translate("SystemError", "brak połączenia z dyskiem sieciowym");
    default:
        break;
    }
    // Any other cause in the game's language too: its number, and the C
    // library's name for it where it has one, which a bug report can quote.
    if (const char *name = ::strerrorname_np(error))
        //: Any other error of the system's: %1 its number, %2 its name
        //: (such as EXDEV), which stays as it is.
        return TTranslation::translate("SystemError", "błąd systemu nr %1 (%2)")
            .arg(error)
            .arg(QString::fromLatin1(name));
    return TTranslation::translate("SystemError", "błąd systemu nr %1").arg(error);
}
