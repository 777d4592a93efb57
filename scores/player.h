#pragma once

#include <QByteArray>
#include <QString>

// The name a new result is recorded under: the one last typed on this
// computer, for a family that shares one account, else the account's own.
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

// The name last typed for a new result, kept in the player's settings
// ($XDG_CONFIG_HOME/zembliki/zembliki.conf); empty when there is none.
QString LastTypedName();
// Keeps a typed name for the next time. A name that cannot be kept is no
// error the player needs to hear of: the account's name serves.
void RememberTypedName(const QString &name);
