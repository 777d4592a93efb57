#include "application.h"

#include "catalogue.h"
#include "errorbox.h"
#include "settings.h"

#include <QIcon>

#include <exception>

TGameApplication::TGameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(GameName));
    setApplicationVersion(QString::fromUtf8(ProgramVersion));
    // How task bars and Wayland compositors find the game's name and icon
    // for its windows.
    setDesktopFileName(QString::fromUtf8(ApplicationId));
    setWindowIcon(Catalogue::LoadIcon());
}

bool TGameApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }
    return false;
}
