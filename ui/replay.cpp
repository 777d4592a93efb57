/*
 * Plays a course on a game, one step per shot of a single timer. Start fetches the first step,
 * ScheduleNext waits for its time, and PlayNext plays it, fetches the next and schedules again
 * until none is left. Course time is an anchor plus the real time since, multiplied by the speed,
 * so changes of speed and pauses set a new anchor.
 */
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
    FTicks = 0;
    FPlayedMs = 0;
    FPaused = false;
    AnchorAt(0);
    FNext = FPlayer.Next(*FGame);
    ScheduleNext();
}

void TReplay::SetSpeed(int times)
{
    if (std::find(std::begin(Speeds), std::end(Speeds), times) == std::end(Speeds) || times == FSpeed)
        return;
    // Read before FSpeed changes: 1000 ms run at speed 1 would otherwise count as 2000 at speed 2.
    const qint64 now = CourseNow();
    FSpeed = times;
    AnchorAt(now);
    if (FTimer.isActive())
        ScheduleNext();
}

void TReplay::SetPaused(bool paused)
{
    if (paused == FPaused || !FGame)
        return;
    if (paused)
        FAnchorMs = CourseNow();
    FPaused = paused;
    // On resuming, this restarts the clock, so the time spent paused is not counted.
    AnchorAt(FAnchorMs);
    if (paused)
        FTimer.stop();
    else if (FNext)
        ScheduleNext();
}

qint64 TReplay::CourseNow() const
{
    return FPaused ? FAnchorMs : FAnchorMs + FSinceAnchor.elapsed() * FSpeed;
}

void TReplay::AnchorAt(qint64 courseMs)
{
    FAnchorMs = courseMs;
    FSinceAnchor.start();
}

qint64 TReplay::TimeOf(const TCoursePlayer::TStep &step) const
{
    const qint64 tickMs = FPlayer.TickMilliseconds();
    // With 3 ticks played and 50 ms ticks, the next tick falls at 200, a press 20 ms after the
    // last at 170.
    return std::max(FPlayedMs, step.IsTick ? (FTicks + 1) * tickMs : FTicks * tickMs + step.MsSinceTick);
}

// The next step comes when its time in the course has come, at the speed
// chosen; a step whose time has passed, at once.
void TReplay::ScheduleNext()
{
    if (!FNext) {
        emit Finished(FGame && FGame->State() == gsIdle && !FPlayer.Broken());
        return;
    }
    // Rounded up so that no step comes early: 10 ms at speed 4 waits 3 ms, not 2.
    const qint64 wait = (TimeOf(*FNext) - CourseNow() + FSpeed - 1) / FSpeed;
    FTimer.start(int(std::max<qint64>(0, wait)));
}

void TReplay::PlayNext()
{
    const TCoursePlayer::TStep step = *FNext;
    // Taken before FTicks goes up, since TimeOf counts from the ticks already played.
    FPlayedMs = TimeOf(step);
    const TTickResult result = FPlayer.Play(*FGame, step);
    if (step.IsTick)
        ++FTicks;
    FNext = FPlayer.Next(*FGame);
    emit Played(step, result);
    ScheduleNext();
}
