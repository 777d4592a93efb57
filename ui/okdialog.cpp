#include "okdialog.h"

#include "placement.h"
#include "translation.h"

#include <QKeyEvent>

TOkDialog::TOkDialog(int clientWidth, int clientHeight, QWidget *parent, TEscape escape)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , FEscape(escape)
{
    TTranslation::NeedQtWords();
    setFixedSize(clientWidth, clientHeight);
    CentreOnScreen(this);
}

void TOkDialog::keyPressEvent(QKeyEvent *event)
{
    // reject() itself is left alone: the title bar's close button goes through it.
    if (FEscape == ekIgnored && (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel))) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TOkDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // There is no minimise button, but a window manager may minimise the
    // window all the same, from its window menu or a key. The main window it
    // blocks then goes too, rather than stay on screen answering nothing; when
    // the main window comes back, it brings this one back (TMainForm).
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        QWidget *blocked = parentWidget() ? parentWidget()->window() : nullptr;
        if (blocked && !blocked->isMinimized())
            blocked->showMinimized();
    }
}
