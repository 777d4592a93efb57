/*
 * Finds the name a new result is recorded under, and keeps the one last typed. PlayerName tries
 * the kept name first and asks the system's accounts only when that comes back empty. Both sources
 * pass through ScoreFile::CleanPlayerName, whose "?" means that nothing usable was left and sends
 * the search on to the next source. Nothing is cached, so each call reads the disk again.
 */
#include "player.h"

#include "diskfile.h"
#include "scorefile.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <iconv.h>
#include <langinfo.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// More than a name of 64 characters can take, and little enough to read at once.
constexpr qint64 MaxTypedNameBytes = 1024;

// Bytes in `codeset` as text; nothing where they are not.
std::optional<QString> Decoded(const QByteArray &bytes, const QByteArray &codeset)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // The bytes have just failed as UTF-8, so a locale that names UTF-8 has nothing else to try.
    if (codeset.isEmpty() || codeset == "UTF-8")
        return std::nullopt;
    iconv_t converter = ::iconv_open("UTF-8", codeset.constData());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open's own way of saying it cannot
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = bytes;
    // Four bytes of room for each byte read: "Łucja" in ISO-8859-2 is 5 bytes, so 24 are set
    // aside; 6 are filled, `room` ends at 18, and 24 - 18 gives the length. Should the room run
    // out, iconv fails and there is no text.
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

} // namespace

QString PlayerNameFromAccount(const QByteArray &gecos, const QByteArray &login, const QByteArray &codeset)
{
    const std::optional<QString> full = Decoded(gecos.split(',').constFirst(), codeset);
    if (full && !full->trimmed().isEmpty()) {
        QString name = ScoreFile::CleanPlayerName(*full);
        if (name != QStringLiteral("?"))
            return name;
    }
    // A login that cannot be decoded becomes "?", so the result is never empty.
    return ScoreFile::CleanPlayerName(Decoded(login, codeset).value_or(QString()));
}

QString AccountName()
{
    const QByteArray codeset = ::nl_langinfo(CODESET);
    struct passwd entry = {};
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    // The entry's strings lie in `buffer`, so the name is made before it goes. A zero result with
    // `found` null means no such account.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return PlayerNameFromAccount(found->pw_gecos ? found->pw_gecos : "", found->pw_name ? found->pw_name : "",
                                     codeset);
    // An account the system does not list, as in some containers.
    return PlayerNameFromAccount({}, qgetenv("USER").isEmpty() ? qgetenv("LOGNAME") : qgetenv("USER"), codeset);
}

QString TypedNamePath()
{
    // The XDG rules: an unset or relative XDG_CONFIG_HOME counts as unset.
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.config");
    return home + QStringLiteral("/zembliki/player-name");
}

QString LastTypedName()
{
    const DiskFile::TRead file = DiskFile::Read(TypedNamePath(), MaxTypedNameBytes);
    // Only the first line counts, so a file cut at the limit still serves.
    const QByteArray line = file.Bytes.split('\n').constFirst();
    if (file.Problem || line.trimmed().isEmpty())
        return {};
    const QString clean = ScoreFile::CleanPlayerName(QString::fromUtf8(line));
    return clean == QStringLiteral("?") ? QString() : clean;
}

void RememberTypedName(const QString &name)
{
    const QString path = TypedNamePath();
    // A limit of 0 asks only what stands there; a missing file is no problem. The folder must
    // exist before Replace writes in it.
    if (DiskFile::Read(path, 0).Problem || DiskFile::MakeFolder(QFileInfo(path).absolutePath()))
        return;
    // Cleaning turns line breaks into spaces, keeping the file to one line. An empty name is
    // stored as "?", which LastTypedName reads as none, so the account's name returns.
    static_cast<void>(DiskFile::Replace(path, ScoreFile::CleanPlayerName(name).toUtf8() + '\n'));
}

QString PlayerName()
{
    const QString typed = LastTypedName();
    return typed.isEmpty() ? AccountName() : typed;
}
