#pragma once

class QImage;
class QSize;

// A screen of fewer device pixels than logical ones (a scale factor below 1)
// shows the board shrunk: the buffer holds the whole board scaled down, and
// neither QPainter nor Qt's copy to the window takes care of that by itself.
inline bool ShowsTheBoardShrunk(double devicePixelRatio)
{
    return devicePixelRatio < 1;
}

// The window that shows the scene: it tells the board's size and pixel density
// and copies the whole back buffer to the screen when asked.
class TSceneOwner
{
public:
    virtual ~TSceneOwner() = default;

    // The board's size in logical pixels, read at the moment of asking.
    virtual QSize ClientSize() const = 0;
    // Device pixels per logical pixel of the screen the board is on.
    virtual double DevicePixelRatio() const = 0;
    // Show the whole buffer, unscaled (see TScene::Buffer()). The owner may
    // keep the picture no longer than it takes to paint it: the scene goes on
    // drawing into the buffer, which would be copied if it were still shared.
    virtual void Present(const QImage &buffer) = 0;
};
