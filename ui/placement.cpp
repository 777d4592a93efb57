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
#include <optional>
#include <utility>

namespace {

// Where the client area goes, for the window's frame.
using TPlacement = std::function<QRect(const QWidget *window, const QMargins &frame)>;

const QScreen *ScreenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

const QString WatchName = QStringLiteral("FramePlacement");

// Keeps a window placed for the frame the window manager gives it, for as
// long as the window lives. It looks whenever the window is shown, moved,
// resized, activated or painted: whichever comes last after a change of
// frame, the frame is known by then.
//
// The frame the window system reports can be one the window manager has not
// finished: openbox puts the window at its frame's corner before it moves it
// in, and meanwhile the frame reads as one with no left or top and all of
// its width and height on the right and bottom. Nothing tells such a frame
// from a finished one, so the window is placed again whenever the frame
// changes, but only while it stands where the game last put it: a window
// the player has moved stays where it was put.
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
    TFrameWatch(QWidget *window, TPlacement placement, TFrameOf frameOf)
        : QObject(window)
        , FWindow(window)
        , FPlacement(std::move(placement))
        , FFrameOf(std::move(frameOf))
        , FGivenSize(window->size())
    {
        setObjectName(WatchName);
        window->installEventFilter(this);
    }

    // Places the window for the frame known now, or for none.
    void PlaceNow()
    {
        const QMargins frame = FinishedFrame();
        Place(frame);
        if (!frame.isNull()) {
            FFrame = frame;
            FPlacedForFrame = FWindow->geometry();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FWindow)
            Look(event);
        return QObject::eventFilter(watched, event);
    }

private:
    QMargins FinishedFrame() const
    {
        const QMargins frame = FFrameOf(FWindow);
        return IsFinishedFrame(frame) ? frame : QMargins();
    }

    // Qt keeps the client area exactly where it is put, whether or not it
    // knows the frame yet.
    void Place(const QMargins &frame)
    {
        if (ScreenOf(FWindow))
            FWindow->setGeometry(FPlacement(FWindow, frame));
    }

    void Look(const QEvent *event)
    {
        const QEvent::Type type = event->type();
        // The game's own resizes come as events it sends itself; the window
        // system's reports come as spontaneous ones.
        if (type == QEvent::Resize && !event->spontaneous())
            FGivenSize = static_cast<const QResizeEvent *>(event)->size();
        const bool mayKnowFrame = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize
                                  || type == QEvent::WindowActivate || type == QEvent::Paint;
        if (!mayKnowFrame || FWindow->size() != FGivenSize)
            return;
        if (FPlacedForFrame && FWindow->geometry() != *FPlacedForFrame)
            return;
        const QMargins frame = FinishedFrame();
        if (frame.isNull() || frame == FFrame)
            return;
        FFrame = frame;
        Place(frame);
        FPlacedForFrame = FWindow->geometry();
    }

    QWidget *FWindow;
    TPlacement FPlacement;
    TFrameOf FFrameOf;
    QSize FGivenSize;
    // The last frame the window was placed for, and where it went.
    QMargins FFrame;
    std::optional<QRect> FPlacedForFrame;
};

// Places the window now, and again whenever its frame changes; the newest
// placement replaces an older one.
void PlaceAndKeepPlaced(QWidget *window, const TPlacement &placement, const TFrameOf &frameOf)
{
    delete window->findChild<QObject *>(WatchName, Qt::FindDirectChildrenOnly);
    (new TFrameWatch(window, placement, frameOf))->PlaceNow();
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

QMargins ReportedFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void CentreOnScreen(QWidget *window, const TFrameOf &frameOf)
{
    PlaceAndKeepPlaced(
        window,
        [](const QWidget *placed, const QMargins &frame) {
            return CentredClientArea(placed->size(), frame, ScreenOf(placed)->availableGeometry());
        },
        frameOf);
}

void PlaceOnScreen(QWidget *window, const TWindowPosition &position)
{
    PlaceAndKeepPlaced(
        window,
        [position](const QWidget *placed, const QMargins &frame) {
            const QRect desktop = ScreenOf(placed)->virtualGeometry();
            // Kept on the screen the position falls on, or else on the window's own.
            const QRect wanted = ClientAreaAt(placed->size(), frame, position, desktop, desktop);
            const QScreen *screen = QGuiApplication::screenAt(wanted.topLeft());
            const QRect area = (screen ? screen : ScreenOf(placed))->availableGeometry();
            return ClientAreaAt(placed->size(), frame, position, desktop, area);
        },
        ReportedFrame);
}
