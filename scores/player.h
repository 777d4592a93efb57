#pragma once

#include <QByteArray>
#include <QString>

// The name a result is recorded under: the account's full name where one is
// set, else the login name.
QString PlayerName();

// From the account's comment field (GECOS), whose first comma-separated part
// is the full name as Debian's adduser writes it ("Jan Kowalski,,,"), and the
// login name. Cleaned as the scores file keeps names.
QString PlayerNameFromAccount(const QByteArray &gecos, const QByteArray &login);
