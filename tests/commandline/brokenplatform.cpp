// A platform plugin that Qt finds, by its key "broken", but cannot load: it
// needs a function that no library has, and is linked to bind every symbol
// as it loads, as a plugin whose own library is missing cannot load.

#include <QObject>

extern "C" void zembliki_nowhere();

class TBrokenPlatform : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "brokenplatform.json")

public:
    TBrokenPlatform() { zembliki_nowhere(); }
};

#include "brokenplatform.moc"
