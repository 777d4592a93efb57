#include "errorbox.h"

#include "messagebox.h"
#include "settings.h"

#include <QApplication>

void ShowErrorBox(const std::exception &error)
{
    // A failing clock tick would otherwise open a new box every 200 ms inside
    // the first one's loop.
    static bool showing = false;
    if (showing)
        return;
    showing = true;
    TMessageBox box(QMessageBox::Critical, QString::fromUtf8(GameName), QString::fromUtf8(error.what()),
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
    showing = false;
}
