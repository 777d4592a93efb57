#pragma once

#include <QByteArray>
#include <QString>

// The name a new result is recorded under: the one last typed on this
// computer, for a family that shares one account, else the account's own.
// It reads the player's files and the system's list of accounts: the window
// leaves that to the saving thread (TScoreKeeper).
QString PlayerName();

// The account's full name where one is set, else the login name.
QString AccountName();

// From the account's comment field (GECOS), whose first comma-separated part
// is the full name as Debian's adduser writes it ("Jan Kowalski,,,"), and the
// login name. The field is UTF-8, or else in the character set of the
// player's locale (`codeset`, as nl_langinfo(CODESET) names it); a name that
// is neither gives way to the login name. Cleaned as the scores file keeps
// names.
QString PlayerNameFromAccount(const QByteArray &gecos, const QByteArray &login, const QByteArray &codeset);

// $XDG_CONFIG_HOME/zembliki/player-name, by default
// ~/.config/zembliki/player-name: the name last typed for a new result, one
// line of UTF-8.
QString TypedNamePath();
// The name kept there, cleaned; empty when there is none. However large the
// file, or whatever stands in its place, it is read at once.
QString LastTypedName();
// Keeps a typed name there for the next time, a new file renamed over the
// old. A name that cannot be kept is no error the player needs to hear of:
// the account's name serves. Nothing but a file there is written over.
void RememberTypedName(const QString &name);
