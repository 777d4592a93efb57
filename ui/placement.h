#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Puts a window, frame included, in the middle of its screen's free area. A
// window larger than that area keeps its top-left corner, and with it the
// title bar, on the screen. The window manager tells the frame's size only
// once it has framed the window, so a window placed before it is shown is
// placed once more as soon as its frame is known.
void CentreOnScreen(QWidget *window);

// Where a client area of that size goes so that the window, frame included,
// lies in the middle of `area`, or starts at its top-left corner where it is
// larger.
QRect CentredClientArea(const QSize &client, const QMargins &frame, const QRect &area);
