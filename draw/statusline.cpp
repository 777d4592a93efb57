#include "statusline.h"

#include "game.h"

#include <QCoreApplication>

namespace {

constexpr int StatusTextPixels = 21;

} // namespace

QFont StatusFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(StatusTextPixels);
    return font;
}

QString StatusText(const TGame &game)
{
    switch (game.State()) {
    case gsRunning:
        // Whole seconds, truncated: 29.8 shows as 29 and the last second as 0.
        //: The band at the foot of the board while a game runs: %1 is the
        //: points, %2 the whole seconds left. Like the two lines after it,
        //: it stays within the band, some 700 pixels.
        return QCoreApplication::translate("StatusLine", "Zdobyte punkty: %1      Pozostały czas: %2")
            .arg(game.Score())
            .arg(static_cast<int>(game.TimeLeft()));
    case gsPaused:
        //: The band at the foot of the board while the game is paused.
        return QCoreApplication::translate("StatusLine", "Gra wstrzymana - naciśnij F3 aby wznowić.");
    case gsIdle:
        break;
    }
    //: The band at the foot of the board before the first game and after
    //: each one.
    return QCoreApplication::translate("StatusLine", "Naciśnij F2, aby rozpocząć nową grę.");
}
