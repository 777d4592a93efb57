#include "windowsystem.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr char NoDisplayLine[] = "zembliki: gra potrzebuje ekranu graficznego, a nie udało się połączyć z żadnym "
                                 "(sprawdź zmienną DISPLAY lub WAYLAND_DISPLAY).\n";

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
        static_cast<void>(std::fputs(NoDisplayLine, stderr));
        static_cast<void>(std::fflush(stderr));
        std::_Exit(1);
    }
    HeldMessages().push_back({type, context.category ? context.category : "", text});
}

} // namespace

std::unique_ptr<TGameApplication> ConnectToWindowSystem(int &argc, char **argv)
{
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
