#pragma once

#include <QDialog>

class QPushButton;

// A small fixed window that its OK button, Enter or the title bar's close
// button end. Escape does nothing where there is nothing to cancel, unless
// the window asks for it. It opens centred on the screen, with a close button
// and no other. Its parent, the main window, keeps it with itself under every
// window manager.
//
// A window built on it makes its OK button before any other control, so that
// OK leads the tab order and has the focus when the window opens.
class TOkDialog : public QDialog
{
    Q_OBJECT

public:
    enum TEscape { ekIgnored, ekCloses };

    TOkDialog(int clientWidth, int clientHeight, QWidget *parent, TEscape escape = ekIgnored);

protected:
    // Widens `button`, placed where the window was drawn for it, about its
    // middle as far as its text needs: a longer translation of OK shows
    // whole. Never beyond its parent.
    static void FitToItsText(QPushButton *button);

    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const TEscape FEscape;
};
