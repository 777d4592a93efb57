#pragma once

#include <QDialog>

// A small fixed window that only its OK button, Enter or the title bar's close
// button end: it has nothing to cancel, so Escape does nothing. It opens
// centred on the screen, with a close button and no other. Its parent, the
// main window, keeps it with itself under every window manager.
//
// A window built on it makes its OK button before any other control, so that
// OK leads the tab order and has the focus when the window opens.
class TOkDialog : public QDialog
{
    Q_OBJECT

public:
    TOkDialog(int clientWidth, int clientHeight, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
};
