#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins FrameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void PlaceCentred(QWidget *window, const QMargins &frame)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Qt keeps the client area exactly where it is put, whether or not it
    // knows the frame yet.
    if (screen)
        window->setGeometry(CentredClientArea(window->size(), frame, screen->availableGeometry()));
}

// Watches a window until the window manager has framed it, then centres it
// again with its frame and stops watching, so that a window the player has
// moved stays where it was put.
class TFrameWatch : public QObject
{
public:
    explicit TFrameWatch(QWidget *window)
        : QObject(window)
        , FWindow(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool mayKnowFrame = type == QEvent::Show || type == QEvent::Move || type == QEvent::WindowActivate;
        if (watched == FWindow && mayKnowFrame) {
            const QMargins frame = FrameMargins(FWindow);
            if (!frame.isNull()) {
                FWindow->removeEventFilter(this);
                PlaceCentred(FWindow, frame);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *FWindow;
};

} // namespace

QRect CentredClientArea(const QSize &client, const QMargins &frame, const QRect &area)
{
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client.grownBy(frame), area);
    const QPoint frameCorner(std::max(centred.left(), area.left()), std::max(centred.top(), area.top()));
    return QRect(frameCorner + QPoint(frame.left(), frame.top()), client);
}

void CentreOnScreen(QWidget *window)
{
    const QMargins frame = FrameMargins(window);
    PlaceCentred(window, frame);
    if (frame.isNull())
        new TFrameWatch(window);
}
