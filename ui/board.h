#pragma once

#include "sceneowner.h"

#include <QWidget>

class TScene;

// The board: the main window's client area, exactly 780 x 550. It paints
// nothing of its own, only copies the scene's back buffer, and reports mouse
// presses and releases in board coordinates.
class TBoard : public QWidget, public TSceneOwner
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 780;
    static constexpr int ClientHeight = 550;

    explicit TBoard(QWidget *parent = nullptr);

    // The scene whose buffer to show; null shows nothing.
    void SetScene(const TScene *scene);

    QSize ClientSize() const override;
    double DevicePixelRatio() const override;
    void Present() override;

signals:
    // The left, right or middle button, the second press of a double click
    // included; other buttons are not reported.
    void Pressed(const QPoint &at);
    void Released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const TScene *FScene = nullptr;
};
