#pragma once

#include <QDialog>

// A small fixed window that only its OK button, Enter or the title bar's close
// button end: it has nothing to cancel, so Escape does nothing. It opens
// centred on the screen, with a close button and no other.
class TOkDialog : public QDialog
{
    Q_OBJECT

public:
    TOkDialog(int clientWidth, int clientHeight, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
