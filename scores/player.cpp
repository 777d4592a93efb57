#include "player.h"

#include "scorefile.h"

#include <QDir>
#include <QList>
#include <QSettings>
#include <QStringDecoder>

#include <iconv.h>
#include <langinfo.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr char TypedNameKey[] = "player/name";

// Bytes in `codeset` as text; nothing where they are not.
std::optional<QString> Decoded(const QByteArray &bytes, const QByteArray &codeset)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    if (codeset.isEmpty() || codeset == "UTF-8")
        return std::nullopt;
    iconv_t converter = ::iconv_open("UTF-8", codeset.constData());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's own way of saying it cannot
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = bytes;
    QByteArray out(bytes.size() * 4 + 4, '\0');
    char *from = in.data();
    char *to = out.data();
    auto left = std::size_t(in.size());
    auto room = std::size_t(out.size());
    const bool converted = ::iconv(converter, &from, &left, &to, &room) != std::size_t(-1) && left == 0;
    ::iconv_close(converter);
    if (!converted)
        return std::nullopt;
    return QString::fromUtf8(out.constData(), out.size() - qsizetype(room));
}

QString SettingsPath()
{
    // The XDG rules: an unset or relative XDG_CONFIG_HOME counts as unset.
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.config");
    return home + QStringLiteral("/zembliki/zembliki.conf");
}

} // namespace

QString PlayerNameFromAccount(const QByteArray &gecos, const QByteArray &login, const QByteArray &codeset)
{
    const std::optional<QString> full = Decoded(gecos.split(',').constFirst(), codeset);
    if (full && !full->trimmed().isEmpty()) {
        QString name = ScoreFile::CleanPlayerName(*full);
        if (name != QStringLiteral("?"))
            return name;
    }
    return ScoreFile::CleanPlayerName(Decoded(login, codeset).value_or(QString()));
}

QString AccountName()
{
    const QByteArray codeset = ::nl_langinfo(CODESET);
    struct passwd entry = {};
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return PlayerNameFromAccount(found->pw_gecos ? found->pw_gecos : "", found->pw_name ? found->pw_name : "",
                                     codeset);
    // An account the system does not list, as in some containers.
    return PlayerNameFromAccount({}, qgetenv("USER").isEmpty() ? qgetenv("LOGNAME") : qgetenv("USER"), codeset);
}

QString LastTypedName()
{
    const QSettings settings(SettingsPath(), QSettings::IniFormat);
    const QString typed = settings.value(QLatin1String(TypedNameKey)).toString();
    const QString clean = ScoreFile::CleanPlayerName(typed);
    return typed.isEmpty() || clean == QStringLiteral("?") ? QString() : clean;
}

void RememberTypedName(const QString &name)
{
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(TypedNameKey), ScoreFile::CleanPlayerName(name));
}

QString PlayerName()
{
    const QString typed = LastTypedName();
    return typed.isEmpty() ? AccountName() : typed;
}
