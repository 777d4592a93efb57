#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

void ShowErrorBox(const std::exception &error)
{
    // A failing clock tick would otherwise open a new box every 200 ms inside
    // the first one's loop.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zembliki"), QString::fromUtf8(error.what()), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
    showing = false;
}
