#include "application.h"

#include "catalogue.h"
#include "errorbox.h"

#include <QIcon>

#include <exception>

TGameApplication::TGameApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zembliki"));
    setApplicationVersion(QStringLiteral("1.0.0"));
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
