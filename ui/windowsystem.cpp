#include "windowsystem.h"

#include "translation.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// In the language the game speaks, put into words before the connection is
// tried: once it has failed, nothing more is done than printing it.
std::string &NoDisplayLine()
{
    static std::string line;
    return line;
}

struct THeldMessage
{
    QtMsgType Type;
    std::string Category;
    QString Text;
};

std::vector<THeldMessage> &HeldMessages()
{
    static std::vector<THeldMessage> held;
    return held;
}

// While the application object is being made, the only fatal error Qt raises
// is that no platform plugin could connect.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Nothing more can be done if stderr is gone as well.
        static_cast<void>(std::fputs(NoDisplayLine().c_str(), stderr));
        static_cast<void>(std::fflush(stderr));
        std::_Exit(1);
    }
    HeldMessages().push_back({type, context.category ? context.category : "", text});
}

} // namespace

std::unique_ptr<TGameApplication> ConnectToWindowSystem(int &argc, char **argv)
{
    NoDisplayLine() =
        TTranslation::translate("WindowSystem", "zembliki: gra potrzebuje ekranu graficznego, a nie udało się połączyć "
                                                "z żadnym (sprawdź zmienną DISPLAY lub WAYLAND_DISPLAY).")
            .toStdString()
        + '\n';
    const QtMessageHandler passOn = qInstallMessageHandler(HoldWhileConnecting);
    auto application = std::make_unique<TGameApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    for (const THeldMessage &message : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        passOn(message.Type, context, message.Text);
    }
    HeldMessages().clear();
    return application;
}
