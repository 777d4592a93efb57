// Reads screenshots of the real game window for the real-window test.
//
//   boardprobe locate SHOT            prints the board's top-left corner on screen
//   boardprobe animal SHOT X Y        prints a screen point on an animal, if any
//   boardprobe scorechanged A B X Y   succeeds if the score differs between two shots
//   boardprobe timechanged A B X Y    succeeds if anything after the score differs
//   boardprobe banddiffers A B X Y    succeeds if anything in the status band differs
//   boardprobe floor SHOT SX SY X Y   succeeds if the screen point SX SY shows the
//                                     forest floor, no animal
//
// X Y is the board's corner from `locate`. An animal is whatever differs from
// the forest floor above the status band.

#include "catalogue.h"
#include "statusline.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

constexpr int BoardWidth = 780;
constexpr int BoardHeight = 550;
const QRect Band(10, 525, 700, 23);

const QImage &Background()
{
    static const QImage background = Catalogue::LoadPicture("BACKGROUND").Image();
    return background;
}

QImage Load(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

bool Same(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) <= 6;
}

// Where the forest floor lies in the shot: every sampled background pixel
// that is not plain ground must match.
std::optional<QPoint> Locate(const QImage &shot)
{
    QList<QPoint> samples;
    const QImage &background = Background();
    for (int y = 2; y < 500 && samples.size() < 400; y += 7)
        for (int x = 3; x < BoardWidth && samples.size() < 400; x += 11)
            if (background.pixel(x, y) != background.pixel(0, y))
                samples.append(QPoint(x, y));
    for (int oy = 0; oy + BoardHeight <= shot.height(); ++oy) {
        for (int ox = 0; ox + BoardWidth <= shot.width(); ++ox) {
            int misses = 0;
            for (const QPoint &p : samples)
                if (!Same(shot.pixel(ox + p.x(), oy + p.y()), background.pixel(p)) && ++misses > 40)
                    break;
            if (misses <= 40)
                return QPoint(ox, oy);
        }
    }
    return std::nullopt;
}

// The middle of the first cluster of pixels that are not forest floor.
std::optional<QPoint> Animal(const QImage &shot, const QPoint &board)
{
    const QImage &background = Background();
    for (int y = 0; y < Band.top() - 1; ++y) {
        for (int x = 0; x < BoardWidth; ++x) {
            if (Same(shot.pixel(board.x() + x, board.y() + y), background.pixel(x, y)))
                continue;
            // Walk down the column a little: the animal's body lies below its top edge.
            int bottom = y;
            while (bottom + 1 < Band.top()
                   && !Same(shot.pixel(board.x() + x, board.y() + bottom + 1), background.pixel(x, bottom + 1)))
                ++bottom;
            return QPoint(board.x() + x, board.y() + (y + bottom) / 2);
        }
    }
    return std::nullopt;
}

// Compares the band of two shots from `fromX` (board coordinates) on.
bool BandDiffers(const QImage &a, const QImage &b, const QPoint &board, int fromX, int toX)
{
    for (int y = Band.top(); y <= Band.bottom(); ++y)
        for (int x = fromX; x < toX; ++x)
            if (!Same(a.pixel(board.x() + x, board.y() + y), b.pixel(board.x() + x, board.y() + y)))
                return true;
    return false;
}

// Where the score's first digit begins.
int ScoreLeft()
{
    return Band.left() + QFontMetrics(StatusFont()).horizontalAdvance(QStringLiteral("Zdobyte punkty: "));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    QTextStream out(stdout);
    const QString command = args.value(0);

    if (command == QLatin1String("locate") && args.size() == 2) {
        const auto board = Locate(Load(args[1]));
        if (!board)
            return 1;
        out << board->x() << ' ' << board->y() << Qt::endl;
        return 0;
    }
    if (command == QLatin1String("animal") && args.size() == 4) {
        const auto at = Animal(Load(args[1]), QPoint(args[2].toInt(), args[3].toInt()));
        if (!at)
            return 1;
        out << at->x() << ' ' << at->y() << Qt::endl;
        return 0;
    }
    if ((command == QLatin1String("scorechanged") || command == QLatin1String("timechanged")) && args.size() == 5) {
        const QPoint board(args[3].toInt(), args[4].toInt());
        // A changed score changes its first digits; a changed time only what
        // follows the score.
        const int from = command == QLatin1String("scorechanged") ? ScoreLeft() - 2 : ScoreLeft() + 60;
        const int to = command == QLatin1String("scorechanged") ? ScoreLeft() + 14 : Band.right();
        return BandDiffers(Load(args[1]), Load(args[2]), board, from, to) ? 0 : 1;
    }
    if (command == QLatin1String("banddiffers") && args.size() == 5) {
        const QPoint board(args[3].toInt(), args[4].toInt());
        return BandDiffers(Load(args[1]), Load(args[2]), board, Band.left(), Band.right()) ? 0 : 1;
    }
    if (command == QLatin1String("floor") && args.size() == 6) {
        const QPoint screen(args[2].toInt(), args[3].toInt());
        const QPoint onBoard = screen - QPoint(args[4].toInt(), args[5].toInt());
        return Same(Load(args[1]).pixel(screen), Background().pixel(onBoard)) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: boardprobe locate|animal|scorechanged|timechanged|banddiffers|floor ...\n");
    return 2;
}
