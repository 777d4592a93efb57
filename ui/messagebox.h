#pragma once

#include <QMessageBox>

class QGridLayout;

// The game's message boxes (the end of a game, an error): a title, a text
// and one OK button without a picture; a box without an icon has its text
// begin at its margin. However short the text, the box is
// wide enough for a window manager to show the whole title beside its own
// buttons: a box sized to its text alone is narrower than that in English,
// and openbox then draws its title cut short.
//
// The box's contents are given to the constructor; a text changed later with
// setText keeps the width rule, an informative text or icon added later does
// not (QMessageBox lays itself out anew for those).
class TMessageBox : public QMessageBox
{
public:
    TMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent);

    // The narrowest client area that shows `title` whole in a window
    // manager's title bar, in the application's pixels.
    static int TitleBarWidth(const QString &title);

private:
    void LeaveNoRoomForAnIcon(QGridLayout *grid);
};
