#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// Best scores and settings of the test's own, in a folder that goes with it:
// every game a test plays to the end starts from no results at all, and no
// name typed before.
class TPrivateHome
{
public:
    TPrivateHome()
        : FDataBefore(qgetenv("XDG_DATA_HOME"))
        , FConfigBefore(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_DATA_HOME", FHome.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", FHome.filePath(QStringLiteral("config")).toUtf8());
    }
    ~TPrivateHome()
    {
        qputenv("XDG_DATA_HOME", FDataBefore);
        qputenv("XDG_CONFIG_HOME", FConfigBefore);
    }
    TPrivateHome(const TPrivateHome &) = delete;
    TPrivateHome &operator=(const TPrivateHome &) = delete;

    QString Path() const { return FHome.path(); }

private:
    QTemporaryDir FHome;
    QByteArray FDataBefore;
    QByteArray FConfigBefore;
};
