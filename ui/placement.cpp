#include "placement.h"

#include "commandline.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Where the client area goes, for the window's frame.
using TPlacement = std::function<QRect(const QWidget *window, const QMargins &frame)>;

// The window manager's frame around the window, or none while it is not
// known yet.
QMargins FrameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return IsFinishedFrame(frame) ? frame : QMargins();
}

const QScreen *ScreenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Qt keeps the client area exactly where it is put, whether or not it knows
// the frame yet.
void Place(QWidget *window, const TPlacement &placement, const QMargins &frame)
{
    if (ScreenOf(window))
        window->setGeometry(placement(window, frame));
}

const QString WatchName = QStringLiteral("FramePlacement");

// Watches a window until the window manager has framed it, then places it
// again with its frame and stops watching, so that a window the player has
// moved stays where it was put. It looks whenever the window is shown, moved,
// resized, activated or painted: whichever comes last after the framing, the
// frame is known by then.
//
// Under X11 the frame is what the window manager's frame holds beyond the
// client area as the window system last reported it, and a busy machine can
// report a size the window no longer has: a message box's first size
// (100x30) after it has sized itself to its text. A frame measured against
// that size is no frame, and a placement made for it is off by half the
// difference, so the watch waits until the reported size is the one the game
// last gave the window.
class TFrameWatch : public QObject
{
public:
    TFrameWatch(QWidget *window, TPlacement placement)
        : QObject(window)
        , FWindow(window)
        , FPlacement(std::move(placement))
        , FGivenSize(window->size())
    {
        setObjectName(WatchName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != FWindow)
            return QObject::eventFilter(watched, event);
        const QEvent::Type type = event->type();
        // The game's own resizes come as events it sends itself; the window
        // system's reports come as spontaneous ones.
        if (type == QEvent::Resize && !event->spontaneous())
            FGivenSize = static_cast<QResizeEvent *>(event)->size();
        const bool mayKnowFrame = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize
                                  || type == QEvent::WindowActivate || type == QEvent::Paint;
        if (mayKnowFrame && FWindow->size() == FGivenSize) {
            const QMargins frame = FrameMargins(FWindow);
            if (!frame.isNull()) {
                FWindow->removeEventFilter(this);
                Place(FWindow, FPlacement, frame);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *FWindow;
    TPlacement FPlacement;
    QSize FGivenSize;
};

// Places the window now, and again once its frame is known; the newest
// placement replaces an older one.
void PlaceNowAndWhenFramed(QWidget *window, const TPlacement &placement)
{
    delete window->findChild<QObject *>(WatchName, Qt::FindDirectChildrenOnly);
    const QMargins frame = FrameMargins(window);
    Place(window, placement, frame);
    if (frame.isNull())
        new TFrameWatch(window, placement);
}

} // namespace

bool IsFinishedFrame(const QMargins &frame)
{
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

QRect CentredClientArea(const QSize &client, const QMargins &frame, const QRect &area)
{
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.grownBy(frame), area);
    const QPoint frameCorner(std::max(centred.left(), area.left()), std::max(centred.top(), area.top()));
    return QRect(frameCorner + QPoint(frame.left(), frame.top()), client);
}

QRect ClientAreaAt(const QSize &client, const QMargins &frame, const TWindowPosition &position, const QRect &desktop,
                   const QRect &area)
{
    const QSize outer = client.grownBy(frame);
    const int x = position.FromRight ? desktop.right() + 1 - position.X - outer.width() : desktop.left() + position.X;
    const int y = position.FromBottom ? desktop.bottom() + 1 - position.Y - outer.height() : desktop.top() + position.Y;
    // Moved in from the right and bottom first, so that where the window is
    // too large it is the top-left corner that stays on the screen.
    const QPoint frameCorner(std::max(std::min(x, area.right() + 1 - outer.width()), area.left()),
                             std::max(std::min(y, area.bottom() + 1 - outer.height()), area.top()));
    return QRect(frameCorner + QPoint(frame.left(), frame.top()), client);
}

void CentreOnScreen(QWidget *window)
{
    PlaceNowAndWhenFramed(window, [](const QWidget *placed, const QMargins &frame) {
        return CentredClientArea(placed->size(), frame, ScreenOf(placed)->availableGeometry());
    });
}

void PlaceOnScreen(QWidget *window, const TWindowPosition &position)
{
    PlaceNowAndWhenFramed(window, [position](const QWidget *placed, const QMargins &frame) {
        const QRect desktop = ScreenOf(placed)->virtualGeometry();
        // Kept on the screen the position falls on, or else on the window's own.
        const QRect wanted = ClientAreaAt(placed->size(), frame, position, desktop, desktop);
        const QScreen *screen = QGuiApplication::screenAt(wanted.topLeft());
        const QRect area = (screen ? screen : ScreenOf(placed))->availableGeometry();
        return ClientAreaAt(placed->size(), frame, position, desktop, area);
    });
}
