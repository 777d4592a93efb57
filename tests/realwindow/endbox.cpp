// The game's main window with a game at one level played to its end at once,
// so that the real end-of-game box opens over it, in the player's language,
// without the half minute a game lasts. For endboxes.sh, which looks at the
// box under a real window manager.
//
//   endbox beginner|intermediate|expert
//
// The box stays open until the program is ended.

#include "application.h"
#include "language.h"
#include "mainform.h"
#include "translation.h"

#include <QAction>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const char *items[][2] = {
        {"beginner", "LatwyPoziom"}, {"intermediate", "SredniPoziom"}, {"expert", "EkspertPoziom"}};
    const char *item = nullptr;
    for (const auto &level : items)
        if (argc == 2 && std::strcmp(argv[1], level[0]) == 0)
            item = level[1];
    if (!item) {
        std::fputs("usage: endbox beginner|intermediate|expert\n", stderr);
        return 2;
    }

    const TTranslation translation(PlayerLanguage());
    TGameApplication application(argc, argv);
    TMainForm form(1216);
    form.show();
    QTimer::singleShot(0, &form, [&form, item] {
        form.findChild<QAction *>(QLatin1String(item))->trigger();
        form.Nowa1Click();
        // 30 seconds of 200 ms ticks; the last opens the box and waits in it.
        for (int tick = 0; tick < 150; ++tick)
            form.Timer1Timer();
    });
    return application.exec();
}
