#include "okdialog.h"

#include "placement.h"

#include <QKeyEvent>

TOkDialog::TOkDialog(int clientWidth, int clientHeight, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setFixedSize(clientWidth, clientHeight);
    CentreOnScreen(this);
}

void TOkDialog::keyPressEvent(QKeyEvent *event)
{
    // reject() itself is left alone: the title bar's close button goes through it.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
