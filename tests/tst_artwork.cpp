// The built-in artwork, loaded through the catalogue as the game loads it:
// the rules the board relies on (sizes, white ground, hard outlines, mirrored
// pairs, the clear status line) and a screenshot of animals on the board.

#include "catalogue.h"
#include "pixelcheck.h"

#include <QCursor>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Opaque white marks the ground of the animal pictures. The tests below compare it exactly, so a
// pixel one step off, such as 254,255,255, counts as part of the animal.
const QRgb White = qRgb(255, 255, 255);
// The two ends of the board's fade: rows 0 to 132 are mostly this green, and rows 508 down mostly
// the lighter one.
const QRgb DarkGreen = qRgb(0, 77, 32);
const QRgb LightGreen = qRgb(115, 170, 55);

// The picture as LoadPicture gives it, with no white made transparent. It is returned by value, so
// it outlives the temporary TPicture.
QImage Stored(const char *name)
{
    return Catalogue::LoadPicture(name).Image();
}

// Sets the alpha byte to 255, as qRgb() does for the colours above, so that == compares red, green
// and blue alone. The point must lie inside the image.
QRgb At(const QImage &image, int x, int y)
{
    return image.pixel(x, y) | 0xff000000u;
}

// An outline pixel: near-black to dark brown.
bool IsDark(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 110;
}

// One row for each animal, shared by the tests that treat all four alike. The row's name is also
// the catalogue name to load.
void AddAnimalRows()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ANIMAL_1", "ANIMAL_2", "ANIMAL_3", "ANIMAL_4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

// Qt Test runs each _data() slot first to build its table, then the slot of the same name once a
// row. The class holds no fields, so no test depends on another having run.
class TArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void storedWithoutAlpha_data();
    void storedWithoutAlpha();
    void animalGround_data();
    void animalGround();
    void animalOutline_data();
    void animalOutline();
    void mirrors_data();
    void mirrors();
    void animalOverBoard_data();
    void animalOverBoard();
    void backgroundLeavesStatusLineClear();
    void backgroundGround();
    void cursors_data();
    void cursors();
    void icons_data();
    void icons();
    void scalableIcon();
    void boardScreenshot();
};

void TArtworkTest::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("BACKGROUND") << "BACKGROUND" << QSize(780, 550);
    QTest::newRow("ANIMAL_1") << "ANIMAL_1" << QSize(55, 56);
    QTest::newRow("ANIMAL_2") << "ANIMAL_2" << QSize(71, 50);
    QTest::newRow("ANIMAL_3") << "ANIMAL_3" << QSize(71, 50);
    QTest::newRow("ANIMAL_4") << "ANIMAL_4" << QSize(55, 56);
    QTest::newRow("CURSOR_HAND") << "CURSOR_HAND" << QSize(32, 32);
    QTest::newRow("CURSOR_FIST") << "CURSOR_FIST" << QSize(32, 32);
}

// Checks the size twice, because TPicture reports a width and height beside the image it holds,
// and the two must agree.
void TArtworkTest::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const TPicture picture = Catalogue::LoadPicture(name.toStdString());
    QCOMPARE(QSize(picture.Width(), picture.Height()), size);
    QCOMPARE(picture.Image().size(), size);
}

void TArtworkTest::storedWithoutAlpha_data()
{
    AddAnimalRows();
    QTest::newRow("BACKGROUND") << QStringLiteral("BACKGROUND");
}

// Reads the PNG straight from the resources instead of through the catalogue, so that nothing done
// on loading can hide an alpha channel in the file itself.
void TArtworkTest::storedWithoutAlpha()
{
    QFETCH(QString, name);
    QImageReader reader(QStringLiteral(":/catalogue/%1.png").arg(name));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage raw = reader.read();
    QVERIFY2(!raw.isNull(), qPrintable(reader.errorString()));
    QVERIFY(!raw.hasAlphaChannel());
}

void TArtworkTest::animalGround_data()
{
    AddAnimalRows();
}

void TArtworkTest::animalGround()
{
    QFETCH(QString, name);
    const QImage image = Stored(qPrintable(name));
    const int w = image.width(), h = image.height();
    for (const QPoint &corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(At(image, corner.x(), corner.y()), White);

    // One pass counts the white pixels and notes whether any other pixel touches each of the four
    // edges. An edge left all white would mean a margin round the animal.
    int white = 0;
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (At(image, x, y) == White) {
                ++white;
                continue;
            }
            top |= y == 0;
            bottom |= y == h - 1;
            left |= x == 0;
            right |= x == w - 1;
        }
    // A third to two fifths of the picture is ground.
    QVERIFY2(white * 3 >= w * h && white * 5 <= w * h * 2, qPrintable(QString::number(white)));
    // The picture is exactly as big as the animal.
    QVERIFY(top && bottom && left && right);
}

void TArtworkTest::animalOutline_data()
{
    AddAnimalRows();
}

// Checks that the outline is hard. White is the colour that turns transparent over the board, so a
// pale blend beside it would stay behind as a light fringe.
void TArtworkTest::animalOutline()
{
    QFETCH(QString, name);
    const QImage image = Stored(qPrintable(name));
    int dark = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = At(image, x, y);
            // Inserted before white is skipped, so white is one of the colours counted at the end.
            colours.insert(p);
            if (p == White)
                continue;
            // A bool added as 0 or 1. White never gets here, so only pixels of the animal are
            // counted.
            dark += IsDark(p);
            // Beside the ground there is outline only: no pale blend of white and outline.
            for (const QPoint &q : {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)})
                if (image.rect().contains(q) && At(image, q.x(), q.y()) == White)
                    VERIFY_AT(IsDark(p), QStringLiteral("pale edge pixel at %1,%2").arg(x).arg(y));
        }
    const int all = image.width() * image.height();
    // For 3080 pixels this means 221 to 513 dark ones, and for 3550 it means 254 to 591.
    QVERIFY2(dark * 14 > all && dark * 6 < all, qPrintable(QString::number(dark))); // about one pixel in nine
    QVERIFY2(colours.size() >= 150 && colours.size() <= 256, qPrintable(QString::number(colours.size())));
}

void TArtworkTest::mirrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mirrorOf");
    QTest::newRow("ANIMAL_4") << "ANIMAL_4"
                              << "ANIMAL_1";
    QTest::newRow("ANIMAL_3") << "ANIMAL_3"
                              << "ANIMAL_2";
}

void TArtworkTest::mirrors()
{
    QFETCH(QString, name);
    QFETCH(QString, mirrorOf);
    // mirrored(true, false) flips left to right only. The two pictures must then be equal pixel
    // for pixel, so a change to one of a pair has to be made to the other as well.
    QCOMPARE(Stored(qPrintable(name)), Stored(qPrintable(mirrorOf)).mirrored(true, false));
}

void TArtworkTest::animalOverBoard_data()
{
    AddAnimalRows();
}

// Draws the transparent form of each animal on the board and works out every pixel from the stored
// form: where that is white the board shows through, elsewhere the animal's own colour stands
// unblended.
void TArtworkTest::animalOverBoard()
{
    QFETCH(QString, name);
    const QImage board = Stored("BACKGROUND");
    const QImage stored = Stored(qPrintable(name));
    const TPicture animal = Catalogue::LoadTransparentPicture(name.toStdString());
    // The whole animal must fit at each place, since the board is read under all of it. At 700,470
    // the widest ends at x 770 and the tallest at y 525, inside 780 by 550.
    for (const QPoint &at : {QPoint(0, 0), QPoint(300, 120), QPoint(700, 470)}) {
        QImage drawn = board.convertToFormat(QImage::Format_RGB32);
        // The painter is a temporary, so painting has ended by the next statement, before the
        // pixels are read.
        QPainter(&drawn).drawImage(at, animal.Image());
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x) {
                const QRgb own = At(stored, x, y);
                const QRgb expected = own == White ? At(board, at.x() + x, at.y() + y) : own;
                if (At(drawn, at.x() + x, at.y() + y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the animal drawn at %3,%4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(at.x())
                                         .arg(at.y())));
            }
    }
}

void TArtworkTest::backgroundLeavesStatusLineClear()
{
    const QImage board = Stored("BACKGROUND");
    // Rows 525 down carry the status line (its band is x 10..709, y 525..547): nothing is drawn there.
    for (int y = 525; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            if (At(board, x, y) != LightGreen)
                QFAIL(qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
}

void TArtworkTest::backgroundGround()
{
    const QImage board = Stored("BACKGROUND");
    // The part of rows from..to, both included, that is exactly the given colour. Rows 0 to 132
    // are 133 rows of 780 pixels, 103740 in all, so a share above 0.8 needs more than 82992 of
    // them.
    const auto share = [&board](int from, int to, QRgb colour) {
        int same = 0;
        for (int y = from; y <= to; ++y)
            for (int x = 0; x < board.width(); ++x)
                same += At(board, x, y) == colour;
        return double(same) / ((to - from + 1) * board.width());
    };
    QCOMPARE(At(board, 0, 0), DarkGreen);
    QVERIFY(share(0, 132, DarkGreen) > 0.8);
    QVERIFY(share(508, 524, LightGreen) > 0.8);

    // Between them the ground fades smoothly: the commonest colour of each row
    // lies between the two greens and never turns back.
    int lastGreen = qGreen(DarkGreen);
    for (int y = 133; y <= 507; ++y) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < board.width(); ++x)
            ++counts[At(board, x, y)];
        // A QHash iterator dereferences to its value, here the count, so max_element finds the
        // highest count and key() gives the colour it belongs to.
        const QRgb common = std::max_element(counts.cbegin(), counts.cend()).key();
        QVERIFY(qRed(common) >= qRed(DarkGreen) - 1 && qRed(common) <= qRed(LightGreen) + 1);
        QVERIFY(qBlue(common) >= qBlue(DarkGreen) - 1 && qBlue(common) <= qBlue(LightGreen) + 1);
        // Each row may be one step darker than the greenest row so far, which leaves room for
        // rounding. After a row with green 120, 119 passes and 118 fails.
        QVERIFY2(qGreen(common) >= lastGreen - 1 && qGreen(common) <= qGreen(LightGreen) + 1,
                 qPrintable(QString::number(y)));
        // Keeps the highest green, not the last one. Otherwise a fade could slip back one step a
        // row and still pass.
        lastGreen = std::max(lastGreen, qGreen(common));
    }
}

void TArtworkTest::cursors_data()
{
    QTest::addColumn<QString>("name");
    // The corners are the first and last opaque pixels, both included, so right() of the hand is
    // 27 and not 28.
    QTest::addColumn<QRect>("extent");
    QTest::newRow("CURSOR_HAND") << "CURSOR_HAND" << QRect(QPoint(3, 1), QPoint(27, 31));
    QTest::newRow("CURSOR_FIST") << "CURSOR_FIST" << QRect(QPoint(6, 5), QPoint(25, 31));
}

void TArtworkTest::cursors()
{
    QFETCH(QString, name);
    QFETCH(QRect, extent);
    // Read from the resources, since the alpha has to be checked as stored. A picture that failed
    // to load has no alpha channel, so the next check stops the test before any pixel is read.
    const QImage raw(QStringLiteral(":/catalogue/%1.png").arg(name));
    QVERIFY(raw.hasAlphaChannel());
    const QImage image = raw.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the hot spot
    // Starts as a null rectangle, which adds nothing when united, so it grows to the bounds of the
    // opaque pixels alone.
    QRect used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            QVERIFY(alpha == 0 || alpha == 255);
            if (alpha)
                used |= QRect(x, y, 1, 1);
        }
    QCOMPARE(used.bottom(), 31); // the wrist reaches the bottom edge
    // The other three sides may be one pixel off. For the hand, left may be 2 to 4, top 0 to 2 and
    // right 26 to 28.
    QVERIFY2(
        std::abs(used.left() - extent.left()) <= 1 && std::abs(used.right() - extent.right()) <= 1
            && std::abs(used.top() - extent.top()) <= 1,
        qPrintable(
            QStringLiteral("%1,%2 .. %3,%4").arg(used.left()).arg(used.top()).arg(used.right()).arg(used.bottom())));

    const QCursor cursor = Catalogue::LoadCursor(name.toStdString());
    QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
    QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
}

void TArtworkTest::icons_data()
{
    QTest::addColumn<int>("size");
    // The window's icon must offer the sizes up to 64 and must not offer 128 and 256, so both
    // answers of the last check in icons() are tried.
    for (const int size : {16, 22, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TArtworkTest::icons()
{
    QFETCH(int, size);
    const QString file = QFINDTESTDATA(QStringLiteral("../resources/icons/zembliki-%1.png").arg(size));
    // A file that is missing or cannot be read gives a null image, which fails the size check
    // below before its pixels are looked at.
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    int soft = 0, solid = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            soft += alpha > 0 && alpha < 255;
            solid += alpha == 255;
        }
    QVERIFY(soft > 0);                // antialiased edges
    // At size 16 this asks for at least 86 opaque pixels of 256.
    QVERIFY(solid * 3 > size * size); // and a solid animal in the middle
    // The window carries the small ones; launchers take the large ones from
    // the installed icon theme.
    QCOMPARE(Catalogue::LoadIcon().availableSizes().contains(QSize(size, size)), size <= 64);
}

void TArtworkTest::scalableIcon()
{
    QFile file(QFINDTESTDATA("../resources/icons/zembliki.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0;
    QVERIFY(xml.readNextStartElement());
    QVERIFY(xml.name() == QLatin1String("svg"));
    QVERIFY(xml.namespaceUri() == QLatin1String("http://www.w3.org/2000/svg"));
    QVERIFY(!xml.attributes().value(QLatin1String("viewBox")).isEmpty());
    // readNext() visits every token, so paths inside groups are counted too. atEnd() is also true
    // after a parse error, which is why hasError() is checked once the loop is done.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path"))
            ++paths;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(paths >= 10);
}

void TArtworkTest::boardScreenshot()
{
    // For a reviewer to look at: the board with every animal at a few places.
    QImage board = Stored("BACKGROUND").convertToFormat(QImage::Format_RGB32);
    QPainter painter(&board);
    const struct
    {
        const char *name;
        QPoint at;
    } animals[] = {
        {"ANIMAL_1", {40, 20}},   {"ANIMAL_2", {200, 90}},  {"ANIMAL_3", {420, 60}},  {"ANIMAL_4", {650, 150}},
        {"ANIMAL_1", {120, 260}}, {"ANIMAL_2", {340, 250}}, {"ANIMAL_3", {560, 330}}, {"ANIMAL_4", {30, 440}},
        {"ANIMAL_1", {400, 450}}, {"ANIMAL_3", {660, 460}},
    };
    for (const auto &animal : animals)
        painter.drawImage(animal.at, Catalogue::LoadTransparentPicture(animal.name).Image());
    // Ends the painting before the image is saved, while the painter still exists.
    painter.end();
    QVERIFY(board.save(QStringLiteral("board-with-animals.png")));
}

// Makes a GUI application object before the tests run. QPixmap, QCursor and QIcon need one, so the
// main without an application object would not do here.
QTEST_MAIN(TArtworkTest)
#include "tst_artwork.moc"
