#pragma once

#include "picture.h"

#include <QFont>
#include <QImage>
#include <QStaticText>

class TGame;
class TSceneOwner;
class TSquirrel;

// Everything the board shows, drawn into a back buffer of the board's size and
// copied whole to the window, so the window never shows a half-drawn scene.
//
// The buffer keeps what was last drawn: a tick usually only refreshes the
// status band, a new animal is painted over what is there, and only a removed
// animal or a new game redraws everything. Requests made while there is no
// buffer do nothing.
class TScene
{
public:
    // The board is the owner's client area, read whenever it is needed. The
    // background is the built-in forest floor unless one is handed in.
    TScene(TSceneOwner &owner, const TGame &game);
    TScene(TSceneOwner &owner, const TGame &game, TPicture background);
    ~TScene();

    TScene(const TScene &) = delete;
    TScene &operator=(const TScene &) = delete;

    // Replaces any buffer by a new one of the owner's current size and
    // density, then draws the whole scene.
    void BuildBackBuffer();
    // Builds the buffer if there is none, or if the owner's density is no
    // longer the buffer's (the window moved to another screen); otherwise
    // leaves the buffer and what it shows as they are.
    void EnsureBackBuffer();
    // Background, every animal oldest first, then PresentScene().
    void RenderScene();
    // The status line, then the whole board to the window.
    void PresentScene();
    // One new animal over whatever the buffer holds; shows nothing yet.
    void DrawSquirrel(const TSquirrel *animal);
    // The closed hand where a press of a game played again landed, its
    // corner on the point, as the cursor's is; shows nothing yet.
    void DrawPress(int x, int y);
    void ReleaseBackBuffer();

    bool BufferReady() const { return FBufferReady; }
    // What the window copies; device pixels, with the density set.
    const QImage &Buffer() const { return FBuffer; }

private:
    void DrawStatusLine();
    int StatusTop() const;

    TSceneOwner &FOwner;
    const TGame &FGame;
    TPicture FBackground;
    TPicture FPressMark;
    QImage FBuffer;
    bool FBufferReady = false;

    // The status text changes once a second or when the score does, but is
    // presented on every tick: it is laid out once per text and drawn again
    // only when the buffer no longer shows it.
    QFont FStatusFont;
    QStaticText FStatusText;
    bool FStatusShown = false;
};
