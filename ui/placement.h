#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;
struct TWindowPosition;

// The frame around a window as the window system reports it now: none
// while the window manager has not framed the window.
QMargins ReportedFrame(const QWidget *window);

// Where a window's frame is learnt from: the window system, or a test
// standing in for a window manager.
using TFrameOf = std::function<QMargins(const QWidget *window)>;

// Puts a window, frame included, in the middle of its screen's free area. A
// window larger than that area keeps its top-left corner, and with it the
// title bar, on the screen. The window manager tells the frame's size only
// once it has framed the window, and may change it after, so a window is
// placed once more whenever its frame changes, for as long as it stands
// where it was last put.
void CentreOnScreen(QWidget *window, const TFrameOf &frameOf = ReportedFrame);

// Puts a window where the player asked (-qwindowgeometry, -geometry) instead,
// moved in as far as it takes to keep it on the screen, as CentreOnScreen
// keeps it. It replaces any placement the window had.
void PlaceOnScreen(QWidget *window, const TWindowPosition &position);

// Whether the window manager has finished the frame around a window, as the
// window system reports it: a frame goes round the window, so none of its
// sides is narrower than nothing. A frame window still being built (openbox
// makes it one pixel wide before it sizes it) reads as a frame whose right
// and bottom reach back into the window; no frame at all reads as none yet.
bool IsFinishedFrame(const QMargins &frame);

// Where a client area of that size goes so that the window, frame included,
// lies in the middle of `area`, or starts at its top-left corner where it is
// larger.
QRect CentredClientArea(const QSize &client, const QMargins &frame, const QRect &area);

// Where a client area of that size goes so that the window, frame included,
// stands at `position` on `desktop` and within `area`: moved in where it
// would stick out, its top-left corner first where it is larger.
QRect ClientAreaAt(const QSize &client, const QMargins &frame, const TWindowPosition &position, const QRect &desktop,
                   const QRect &area);
