#include "player.h"

#include "scorefile.h"

#include <QList>

#include <pwd.h>
#include <unistd.h>

#include <vector>

QString PlayerNameFromAccount(const QByteArray &gecos, const QByteArray &login)
{
    const QString fullName = QString::fromUtf8(gecos.split(',').constFirst()).trimmed();
    QString name = ScoreFile::CleanPlayerName(fullName);
    if (!fullName.isEmpty() && name != QStringLiteral("?"))
        return name;
    return ScoreFile::CleanPlayerName(QString::fromUtf8(login));
}

QString PlayerName()
{
    struct passwd entry = {};
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return PlayerNameFromAccount(found->pw_gecos ? found->pw_gecos : "", found->pw_name ? found->pw_name : "");
    // An account the system does not list, as in some containers.
    return PlayerNameFromAccount({}, qgetenv("USER").isEmpty() ? qgetenv("LOGNAME") : qgetenv("USER"));
}
