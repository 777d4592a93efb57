#include "catalogue.h"

#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <map>
#include <utility>

namespace Catalogue {
namespace {

enum class TKeying { Opaque, WhiteIsClear };

// Built-in items live in the Qt resource system, each stored losslessly under
// its catalogue name (see CMakeLists.txt beside this file).
QString ResourcePath(const std::string &name)
{
    return QStringLiteral(":/catalogue/%1.png").arg(QString::fromStdString(name));
}

// Item names are upper-case words; anything else cannot name an item, and must
// not be able to reach any other path of the resource tree either.
bool IsWellFormedName(const std::string &name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

QImage ReadItem(const std::string &name)
{
    QImage image;
    if (IsWellFormedName(name))
        image.load(ResourcePath(name));
    if (image.isNull())
        throw TResourceNotFound(name);
    return image;
}

// Premultiplied, the format the painter draws from without converting; with
// alpha only 0 or 255 the colours are the same as stored.
QImage KeyOutWhite(const QImage &picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            line[x] = (line[x] == white) ? qRgba(0, 0, 0, 0) : (line[x] | 0xff000000U);
    }
    return keyed;
}

TPicture Load(const std::string &name, TKeying keying)
{
    static std::map<std::pair<std::string, TKeying>, TPicture> cache;
    const auto key = std::make_pair(name, keying);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;

    const QImage stored = ReadItem(name).convertToFormat(QImage::Format_RGB32);
    QImage decoded = keying == TKeying::WhiteIsClear ? KeyOutWhite(stored) : stored;
    TPicture picture(std::make_shared<const QImage>(std::move(decoded)));
    cache.emplace(key, picture);
    return picture;
}

} // namespace

//: An error box: a picture built into the program is missing (a broken
//: build); %1 is its name, such as BACKGROUND.
TResourceNotFound::TResourceNotFound(const std::string &name)
    : std::runtime_error(QCoreApplication::translate("Catalogue", "Brak wbudowanego zasobu „%1”.")
                             .arg(QString::fromStdString(name))
                             .toStdString())
    , FName(name)
{
}

TPicture LoadPicture(const std::string &name)
{
    return Load(name, TKeying::Opaque);
}

TPicture LoadTransparentPicture(const std::string &name)
{
    return Load(name, TKeying::WhiteIsClear);
}

QIcon LoadIcon()
{
    // The title bar and task bar need no more than 64 pixels, and every size
    // given here is decoded and handed to the window system at start-up.
    QIcon icon;
    for (const int size : {16, 22, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/zembliki-%1.png").arg(size), QSize(size, size));
    return icon;
}

QCursor LoadCursor(const std::string &name)
{
    return QCursor(QPixmap::fromImage(ReadItem(name)), 0, 0);
}

} // namespace Catalogue
