#include "replay.h"

#include <algorithm>

TReplay::TReplay(const std::string &course, QObject *parent)
    : QObject(parent)
    , FPlayer(course)
{
    FTimer.setSingleShot(true);
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, &TReplay::PlayNext);
}

void TReplay::Start(TGame &game, TGameLevel level)
{
    FGame = &game;
    FGame->NewGame(level);
    FInTick = 0;
    FNext = FPlayer.Next(*FGame);
    ScheduleNext();
}

void TReplay::SetSpeed(int times)
{
    if (std::find(std::begin(Speeds), std::end(Speeds), times) == std::end(Speeds) || times == FSpeed)
        return;
    FSpeed = times;
    if (FTimer.isActive())
        ScheduleNext();
}

void TReplay::SetPaused(bool paused)
{
    if (paused)
        FTimer.stop();
    else if (FNext && !FTimer.isActive())
        ScheduleNext();
}

// The next step comes when its time in the game has come, at the speed
// chosen; a step whose time has passed, at once.
void TReplay::ScheduleNext()
{
    if (!FNext) {
        emit Finished(FGame && FGame->State() == gsIdle && !FPlayer.Broken());
        return;
    }
    const int at = FNext->IsTick ? FPlayer.TickMilliseconds() : FNext->MsSinceTick;
    FTimer.start(std::max(0, at - FInTick) / FSpeed);
}

void TReplay::PlayNext()
{
    const TCoursePlayer::TStep step = *FNext;
    const TTickResult result = FPlayer.Play(*FGame, step);
    FInTick = step.IsTick ? 0 : std::max(FInTick, step.MsSinceTick);
    FNext = FPlayer.Next(*FGame);
    emit Played(step, result);
    ScheduleNext();
}
