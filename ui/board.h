#pragma once

#include "sceneowner.h"

#include <QImage>
#include <QWidget>

// The board: the main window's client area, exactly 780 x 550. It paints
// nothing of its own, only copies the picture it is handed, the scene's back
// buffer, and reports mouse presses and releases in board coordinates.
//
// Whenever it paints, it first asks for its picture (Painting), and the main
// window presents the scene, if there is one, at once; the board holds the
// picture only while it paints it, and keeps nothing of the scene's.
class TBoard : public QWidget, public TSceneOwner
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 780;
    static constexpr int ClientHeight = 550;

    explicit TBoard(QWidget *parent = nullptr);

    QSize ClientSize() const override;
    double DevicePixelRatio() const override;
    // Asked while painting, this is the picture to paint; otherwise the
    // board paints soon, and asks for its picture then.
    void Present(const QImage &buffer) override;

signals:
    // The left, right or middle button, the second press of a double click
    // included; other buttons are not reported.
    void Pressed(const QPoint &at, Qt::MouseButton button);
    void Released();
    // The board is about to paint: present what it should show, now.
    void Painting();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool FPainting = false;
    QImage FPicture;
};
