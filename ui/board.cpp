#include "board.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Leeway for floating-point sums that should land on whole device pixels.
constexpr double Slack = 1e-6;

// The board's top-left corner in device pixels of the window, to a fraction
// of a pixel: the board is always painted as part of its window.
QPointF DeviceCorner(const QWidget *board)
{
    return board->mapTo(board->window(), QPointF(0, 0)) * board->devicePixelRatioF();
}

// Where the board's picture starts, in device pixels of the window. The
// picture is copied whole pixel for whole pixel, but at a fractional pixel
// ratio the board's corner can fall inside a device pixel (a menu bar of 19
// logical pixels is 28.5 device pixels high at 1.5). Left to itself the copy
// is rounded to the nearest device pixel, half a pixel down, and a pointer on
// the last device row of every other board row would already press the next
// board row. So the copy starts at the device pixel the corner lies in, and
// presses are counted from there too; rounding down keeps every whole
// logical position, an animal's corner say, on the board pixel it names.
QPointF PictureOrigin(const QWidget *board)
{
    const QPointF corner = DeviceCorner(board);
    return QPointF(std::floor(corner.x() + Slack), std::floor(corner.y() + Slack));
}

// Where the pointer is, in logical pixels of the window, to a fraction of a
// pixel: on a dense screen a logical pixel is more than one device pixel.
// Qt 6.4 hands the board the pointer's position rounded to whole logical
// pixels, which would press the next board pixel from the last device pixel
// of one; the position in the window keeps the fraction. An event sent to
// the board alone carries its board position there instead, far from the
// rounded one.
QPointF PointerInWindow(const QWidget *board, const QMouseEvent *event)
{
    const QPointF rounded = board->mapTo(board->window(), event->position());
    const QPointF exact = event->scenePosition();
    const bool fromWindow =
        std::abs(exact.x() - rounded.x()) <= 0.5 + Slack && std::abs(exact.y() - rounded.y()) <= 0.5 + Slack;
    return fromWindow ? exact : rounded;
}

// The board pixel that the picture shows under the pointer. A position
// between whole pixels counts as the board pixel it lies in: rounded down,
// never to the nearest.
QPoint BoardPixel(const QWidget *board, const QMouseEvent *event)
{
    const double ratio = board->devicePixelRatioF();
    const QPointF device = PointerInWindow(board, event) * ratio - PictureOrigin(board);
    const int x = int(std::floor(device.x() / ratio + Slack));
    const int y = int(std::floor(device.y() / ratio + Slack));
    // A press can come from a device pixel just outside the picture: the far
    // row and column, which repeat its last ones, and the pixels that Qt gives
    // the board by the rounded position. Each counts as the nearest board pixel.
    return QPoint(std::clamp(x, 0, board->width() - 1), std::clamp(y, 0, board->height() - 1));
}

// Below one device pixel to the logical pixel, Qt 6.4 paints a widget
// unscaled, at its logical offset in the window taken as device pixels: the
// board would start too low, cut off at the bottom, though its part of the
// window is right. The buffer, which holds the whole board scaled down, is
// copied whole pixel for whole pixel to where the board really lies, from
// the device pixel its corner falls in, as presses count it.
void CopyToWhereTheBoardLies(QPainter &painter, const QWidget *board, const QImage &buffer)
{
    const QPointF origin = PictureOrigin(board);
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * painter.deviceTransform().inverted());
    const QRectF pixels(QPointF(0, 0), buffer.size());
    painter.drawImage(pixels, buffer, pixels);
}

// The buttons that play: left, right and middle. A mouse's back, forward and
// other extra buttons belong to the desktop, not to the game.
bool IsPlayingButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

} // namespace

TBoard::TBoard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Board"));
    setFixedSize(ClientWidth, ClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QSize TBoard::ClientSize() const
{
    return size();
}

double TBoard::DevicePixelRatio() const
{
    return devicePixelRatioF();
}

void TBoard::Present(const QImage &buffer)
{
    if (FPainting)
        FPicture = buffer;
    else
        update();
}

void TBoard::paintEvent(QPaintEvent *event)
{
    FPainting = true;
    emit Painting();
    FPainting = false;
    const QImage picture = std::exchange(FPicture, QImage());

    QPainter painter(this);
    if (picture.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // Copied whole pixel for whole pixel, from the device pixel the board
    // starts in. When that is not the board's exact corner, the board reaches
    // one device pixel past the buffer at the far edges: a copy one pixel
    // further on fills them with the last row and column.
    const double ratio = devicePixelRatioF();
    if (ShowsTheBoardShrunk(ratio)) {
        CopyToWhereTheBoardLies(painter, this, picture);
        return;
    }
    const QPointF at = (PictureOrigin(this) - DeviceCorner(this)) / ratio;
    if (at != QPointF(0, 0)) {
        const QPointF further(at.x() < 0 ? 1 : 0, at.y() < 0 ? 1 : 0);
        painter.drawImage(at + further / ratio, picture);
    }
    painter.drawImage(at, picture);
}

void TBoard::mousePressEvent(QMouseEvent *event)
{
    if (IsPlayingButton(event->button()))
        emit Pressed(BoardPixel(this, event), event->button());
}

void TBoard::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (IsPlayingButton(event->button()))
        emit Pressed(BoardPixel(this, event), event->button());
}

void TBoard::mouseReleaseEvent(QMouseEvent *event)
{
    if (IsPlayingButton(event->button()))
        emit Released();
}
