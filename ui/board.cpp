#include "board.h"

#include "scene.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// The board pixel under the pointer. On a dense screen a logical position can
// fall between whole pixels; the pixel the player sees there is the one it
// lies in, so round down, never to the nearest.
QPoint BoardPixel(const QMouseEvent *event)
{
    const QPointF at = event->position();
    return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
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

void TBoard::SetScene(const TScene *scene)
{
    FScene = scene;
}

QSize TBoard::ClientSize() const
{
    return size();
}

double TBoard::DevicePixelRatio() const
{
    return devicePixelRatioF();
}

void TBoard::Present()
{
    update();
}

void TBoard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (FScene && FScene->BufferReady())
        painter.drawImage(QPoint(0, 0), FScene->Buffer());
    else
        painter.fillRect(event->rect(), palette().window());
}

void TBoard::mousePressEvent(QMouseEvent *event)
{
    emit Pressed(BoardPixel(event));
}

void TBoard::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit Pressed(BoardPixel(event));
}

void TBoard::mouseReleaseEvent(QMouseEvent *)
{
    emit Released();
}
