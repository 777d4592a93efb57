#include "windowsystem.h"

#include "quoting.h"
#include "terminal.h"
#include "translation.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QScreen>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <vector>

#ifdef ZEMBLIKI_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace {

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

// The lines are put into words while the application object is still being
// made, so they ask the translation itself.
std::string NoDisplayLine()
{
    //: The game was started where there is no graphical display; DISPLAY
    //: and WAYLAND_DISPLAY are the names of the variables.
    return TTranslation::translate("WindowSystem", "zembliki: Gra potrzebuje ekranu graficznego, a nie udało się "
                                                   "połączyć z żadnym (sprawdź zmienną DISPLAY lub WAYLAND_DISPLAY).")
        .toStdString();
}

// The line goes out in one write, so that it stays whole and last after
// whatever a library printed on its own before it (Xlib on a refused
// authorisation, say). Nothing more can be done if stderr is gone as well.
void SayInOneLine(const std::string &line)
{
    static_cast<void>(Print(stderr, line + '\n'));
}

constexpr char PlatformPluginInterface[] = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

// What the dynamic loader says against loading the library; nothing when it
// loads.
QString LoaderError(const QString &path)
{
    void *library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (library) {
        ::dlclose(library);
        return {};
    }
    const char *error = ::dlerror();
    return QString::fromLocal8Bit(error ? error : "?");
}

// Why the platform plugin of that name, which Qt found in one of its folders
// or in `folder`, does not load (a library of its own missing, say); nothing
// when it loads, and it was the connection that failed.
QString PluginLoadError(const QString &name, const QString &folder)
{
    QStringList folders;
    if (!folder.isEmpty())
        folders << folder;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString &path : folders) {
        const QDir dir(path);
        for (const QString &file : dir.entryList(QDir::Files)) {
            QPluginLoader plugin(dir.absoluteFilePath(file));
            const QJsonObject metaData = plugin.metaData();
            if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(PlatformPluginInterface))
                continue;
            const QJsonArray keys =
                metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
            for (const auto &key : keys) {
                if (key.toString().compare(name, Qt::CaseInsensitive) == 0)
                    return LoaderError(dir.absoluteFilePath(file));
            }
        }
    }
    return {};
}

// What stopped Qt, read from what it said on the way: the first platform
// plugin it did not find or could not load. A plugin that loaded but could
// not connect leaves the display to blame.
std::string WhyNoPlatform(const QString &fatalText)
{
    static const QRegularExpression notFound(
        QStringLiteral(R"re(^Could not find the Qt platform plugin "(.*)" in "(.*)"$)re"));
    static const QRegularExpression notLoaded(
        QStringLiteral(R"re(^Could not load the Qt platform plugin "(.*)" in "(.*)" even though it was found\.$)re"));
    static const QRegularExpression available(QStringLiteral(R"re(Available platform plugins are: (.*)\.)re"));

    bool anyNamed = false;
    for (const THeldMessage &message : HeldMessages()) {
        if (const QRegularExpressionMatch match = notFound.match(message.Text); match.hasMatch()) {
            const QRegularExpressionMatch list = available.match(fatalText);
            const std::string plugin = Quoted(match.captured(1).toStdString());
            //: The window system's plugin of Qt asked for (-platform,
            //: QT_QPA_PLATFORM) is missing: %1 is its name, quoted.
            if (!list.hasMatch())
                return Filled(TTranslation::translate("WindowSystem", "zembliki: Nie ma wtyczki platformy Qt %1."),
                              {plugin});
            //: The same, with %2 the names of the plugins there are.
            return Filled(
                TTranslation::translate("WindowSystem", "zembliki: Nie ma wtyczki platformy Qt %1 (dostępne: %2)."),
                {plugin, Escaped(list.captured(1).toStdString(), 200)});
        }
        if (const QRegularExpressionMatch match = notLoaded.match(message.Text); match.hasMatch()) {
            anyNamed = true;
            const QString error = PluginLoadError(match.captured(1), match.captured(2));
            //: The plugin is there but does not load: %1 is its name,
            //: quoted; %2 what the system's loader said, quoted as it said it.
            if (!error.isEmpty())
                return Filled(TTranslation::translate("WindowSystem",
                                                      "zembliki: Nie udało się wczytać wtyczki platformy Qt %1: %2."),
                              {Quoted(match.captured(1).toStdString()), Quoted(error.toStdString(), 200)});
        }
    }
    //: Qt was asked for no plugin by name; -platform and QT_QPA_PLATFORM
    //: stay as they are.
    if (!anyNamed)
        return TTranslation::translate("WindowSystem", "zembliki: Nie podano nazwy wtyczki platformy Qt (opcja "
                                                       "-platform lub zmienna QT_QPA_PLATFORM).")
            .toStdString();
    return NoDisplayLine();
}

// While the application object is being made, the only fatal error Qt raises
// is that no platform plugin could connect.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        SayInOneLine(WhyNoPlatform(text));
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
    // A platform that connects but offers no screen (linuxfb without a
    // framebuffer) has nowhere to put a window. Its complaints on the way
    // are left out: the one line says it all.
    if (!QGuiApplication::primaryScreen()) {
        HeldMessages().clear();
        application.reset();
        SayInOneLine(NoDisplayLine());
        return nullptr;
    }
    for (const THeldMessage &message : HeldMessages()) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        passOn(message.Type, context, message.Text);
    }
    HeldMessages().clear();
    return application;
}

void CloseWindowSystem(std::unique_ptr<TGameApplication> application)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        application.reset();
        return;
    }
    // Qt 6.4's Wayland client can hang here for good: the application
    // object's destructor waits for Qt's Wayland event thread, which waits
    // in wl_display_read_events() for a read that the main thread will never
    // finish, most often when the game ends soon after it starts. The game
    // has nothing left to do by now, and the compositor tidies up after a
    // client that has gone, so the process ends at once instead.
    static_cast<void>(std::fflush(nullptr));
#ifdef ZEMBLIKI_SANITIZE
    // What ending at once would skip under the sanitizers.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}
