// Draws every picture, cursor and icon of Zembliki.
//   zembliki_art <resources folder> [preview folder]
// writes <resources>/pictures/*.png and <resources>/icons/*; with a preview
// folder it also writes enlargements there for looking at.

#include "animals.h"
#include "background.h"
#include "cursors.h"
#include "icons.h"
#include "pixelart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <cstdio>
#include <cstdlib>

namespace {

// Set once by main before anything is drawn, and read by the functions below. PreviewDir stays
// empty when no second argument is given, which turns Preview into a no-op.
QString PicturesDir, IconsDir, PreviewDir;

// Ends the whole run with exit status 1, so callers need no error path of their own. Files saved
// before the failure stay on disk.
[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "zembliki_art: %s\n", qPrintable(message));
    std::exit(1);
}

void Save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(path));
    std::printf("wrote %s\n", qPrintable(path));
}

void Preview(const QImage &image, const QString &name, int scale = 8)
{
    if (PreviewDir.isEmpty())
        return;
    // FastTransformation picks the nearest pixel instead of blending, so each source pixel becomes
    // a plain square block: 55x56 at scale 8 gives 440x448.
    Save(image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation),
         PreviewDir + QLatin1Char('/') + name + QStringLiteral("-x%1.png").arg(scale));
}

bool IsDark(QRgb p)
{
    // Judged by the brightest channel, so a strongly coloured pixel such as pure blue is not dark
    // although its other channels are 0.
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 110;
}

// Checks the rules the game relies on for an animal picture and reports its make-up.
void CheckAnimal(const QString &name, const TPixelArt &art, const QImage &picture, int gap)
{
    const int w = picture.width(), h = picture.height(), all = w * h;
    const QRgb white = 0xffffffu;
    int grounds = 0, dark = 0;
    QSet<QRgb> colours;
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The alpha byte is masked off so that the comparison with white looks at colour
            // alone.
            const QRgb p = picture.pixel(x, y) & 0xffffffu;
            colours.insert(p);
            if (p == white) {
                ++grounds;
                continue;
            }
            // Only figure pixels get this far, so the four flags tell which edges the figure
            // touches.
            top |= y == 0;
            bottom |= y == h - 1;
            left |= x == 0;
            right |= x == w - 1;
            if (IsDark(p))
                ++dark;
            // No pale fringe: whatever touches the ground is outline.
            const QPoint around[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            // Neighbours beyond the picture are skipped, and contains must be asked first because
            // pixel needs a valid position.
            for (const QPoint &q : around)
                if (picture.rect().contains(q) && (picture.pixel(q) & 0xffffffu) == white && !IsDark(p))
                    Fail(name + QStringLiteral(" has a pale pixel beside the ground at %1,%2").arg(x).arg(y));
        }
    std::printf("%s %dx%d: white %.1f%%, outline %.1f%% (1 in %.1f), %d colours, %d px of gaps\n", qPrintable(name), w,
                h, 100.0 * grounds / all, 100.0 * dark / all, double(all) / std::max(dark, 1), int(colours.size()),
                art.Enclosed);
    if (!(top && bottom && left && right))
        Fail(name + QStringLiteral(" does not reach every edge of its picture"));
    // Whole-number forms of one third and two fifths, both bounds allowed. For 55x56, which is
    // 3080 pixels, the ground may have 1027 to 1232 of them.
    if (grounds * 3 < all || grounds * 5 > all * 2)
        Fail(name + QStringLiteral(" has a white ground outside a third to two fifths of the picture"));
    // With the gaps given in Animals, this accepts 1 to 13 pixels for ANIMAL_1 and 1 to 6 for
    // ANIMAL_2.
    if (art.Enclosed < 1 || art.Enclosed > gap + 3)
        Fail(name + QStringLiteral(" has %1 pixels of gaps, not about %2").arg(art.Enclosed).arg(gap));
}

void Animals()
{
    const struct
    {
        QString name, mirror;
        TDrawing drawing;
        QSize size;
        int gap;
    } kinds[] = {
        {QStringLiteral("ANIMAL_1"), QStringLiteral("ANIMAL_4"), SeatedAnimal(), QSize(55, 56), 10},
        {QStringLiteral("ANIMAL_2"), QStringLiteral("ANIMAL_3"), RunningAnimal(), QSize(71, 50), 3},
    };
    for (const auto &kind : kinds) {
        TPixelArt art = RenderPixelArt(kind.drawing, kind.size);
        // Done while the ground is still transparent, so the white added next does not count
        // towards the 250.
        LimitColours(art.Image, 250);
        const QImage picture = OnGround(art.Image, Qt::white);
        // Checked before saving, so a picture that breaks a rule is never written. The mirrored
        // copy needs no check of its own, since flipping keeps every property tested.
        CheckAnimal(kind.name, art, picture, kind.gap);
        Save(picture, PicturesDir + QLatin1Char('/') + kind.name + QStringLiteral(".png"));
        // The animal facing the other way is the very same picture, flipped.
        Save(picture.mirrored(true, false), PicturesDir + QLatin1Char('/') + kind.mirror + QStringLiteral(".png"));
        Preview(picture, kind.name);
        Preview(OnGround(art.Image, QColor(60, 120, 40)), kind.name + QStringLiteral("-on-green"));
    }
}

void Cursors()
{
    const struct
    {
        QString name;
        QImage image;
    } cursors[] = {
        {QStringLiteral("CURSOR_HAND"), OpenHand()},
        {QStringLiteral("CURSOR_FIST"), Fist()},
    };
    for (const auto &cursor : cursors) {
        // Starts null and grows by one-pixel rectangles into the bounding box of all pixels that
        // are not fully clear. Its right and bottom are the last used column and row, inclusive.
        QRect used;
        for (int y = 0; y < cursor.image.height(); ++y)
            for (int x = 0; x < cursor.image.width(); ++x)
                if (qAlpha(cursor.image.pixel(x, y)))
                    used |= QRect(x, y, 1, 1);
        std::printf("%s spans x %d..%d, y %d..%d\n", qPrintable(cursor.name), used.left(), used.right(), used.top(),
                    used.bottom());
        // Pixel 0,0 is the hot spot that Catalogue::LoadCursor gives the cursor. Row 31 is the
        // last of a picture 32 pixels high.
        if (qAlpha(cursor.image.pixel(0, 0)) || used.bottom() != 31)
            Fail(cursor.name + QStringLiteral(" must leave its hot spot clear and reach the bottom edge"));
        Save(cursor.image, PicturesDir + QLatin1Char('/') + cursor.name + QStringLiteral(".png"));
        Preview(OnGround(cursor.image, QColor(60, 120, 40)), cursor.name);
    }
}

void Icons()
{
    const TDrawing animal = SeatedAnimal();
    for (const int size : {16, 22, 32, 48, 64, 128, 256}) {
        const QImage icon = RenderIcon(animal, size);
        Save(icon, IconsDir + QStringLiteral("/zembliki-%1.png").arg(size));
        // The whole-number division keeps enlargements near 256 pixels: 16 is scaled by 16, 22 by
        // 11 to 242, and 48 by 5 to 240.
        if (size <= 64)
            Preview(icon, QStringLiteral("icon-%1").arg(size), 256 / size);
    }
    QFile svg(IconsDir + QStringLiteral("/zembliki.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(IconSvg(animal).toUtf8()) < 0)
        Fail(QStringLiteral("cannot write %1").arg(svg.fileName()));
    std::printf("wrote %s\n", qPrintable(svg.fileName()));
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin while being
    // constructed. The offscreen one lets the program draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is the first entry, so two entries mean that the resources folder was
    // given.
    if (args.size() < 2)
        Fail(QStringLiteral("usage: zembliki_art <resources folder> [preview folder]"));
    PicturesDir = args[1] + QStringLiteral("/pictures");
    IconsDir = args[1] + QStringLiteral("/icons");
    if (args.size() > 2)
        PreviewDir = args[2];
    // mkpath also succeeds for a folder that already exists, so the program can be run again over
    // its earlier output.
    for (const QString &dir : {PicturesDir, IconsDir, PreviewDir})
        if (!dir.isEmpty() && !QDir().mkpath(dir))
            Fail(QStringLiteral("cannot make %1").arg(dir));

    Animals();
    Save(Background(), PicturesDir + QStringLiteral("/BACKGROUND.png"));
    Cursors();
    Icons();
    return 0;
}
