#include "okdialog.h"

#include "placement.h"
#include "translation.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

TOkDialog::TOkDialog(int clientWidth, int clientHeight, QWidget *parent, TEscape escape)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    , FEscape(escape)
{
    TTranslation::NeedQtWords();
    setFixedSize(clientWidth, clientHeight);
    CentreOnScreen(this);
}

void TOkDialog::FitToItsText(QPushButton *button)
{
    // The text and the style's margins and frame, as QPushButton's size hint
    // counts them; the hint itself has the least width styles give a button
    // of text (80 pixels in Fusion), wider than the windows' own OK buttons.
    const QStyle *style = button->style();
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
                       + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                       + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QRect place = button->geometry();
    const int room = button->parentWidget()->width();
    const int width = std::min(needed, room);
    if (width <= place.width())
        return;
    const int left = std::clamp(place.left() - (width - place.width()) / 2, 0, room - width);
    button->setGeometry(left, place.top(), width, place.height());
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
