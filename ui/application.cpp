#include "application.h"

#include "catalogue.h"
#include "errorbox.h"
#include "settings.h"

#include <QIcon>

#include <exception>

TGameApplication::TGameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zembliki"));
    setApplicationVersion(QString::fromUtf8(ProgramVersion));
    // The desktop entry's id (data/CMakeLists.txt): how task bars and Wayland
    // compositors find the game's name and icon for its windows.
    setDesktopFileName(QStringLiteral(ZEMBLIKI_APP_ID));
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
