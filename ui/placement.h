#pragma once

class QWidget;

// Puts a window's client area in the middle of its screen's free area. The
// frame's size is not known before the window manager has the window, so the
// client area is what gets centred; a placed window is also left where it is
// rather than moved over its parent.
void CentreOnScreen(QWidget *window);
