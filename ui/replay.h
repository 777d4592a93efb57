#pragma once

#include "courseplayer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

// A course played on a game at the pace it was played, or two or four times
// as fast: each press comes as long after its tick as it came then, each
// tick a tick's length after the one before. Every step is played, however
// fast: none is skipped to keep up.
class TReplay : public QObject
{
    Q_OBJECT

public:
    static constexpr int Speeds[] = {1, 2, 4};

    TReplay(const std::string &course, QObject *parent = nullptr);

    // Starts the course's game afresh on `game` at `level`; the game must
    // outlive the replay.
    void Start(TGame &game, TGameLevel level);
    // 1, 2 or 4 times the game's speed.
    void SetSpeed(int times);
    int Speed() const { return FSpeed; }
    void SetPaused(bool paused);

signals:
    // A step was played on the game: a press, or a tick and what it brought.
    void Played(const TCoursePlayer::TStep &step, const TTickResult &result);
    // The course's game has ended (whole), or the course broke off.
    void Finished(bool whole);

private:
    void PlayNext();
    void ScheduleNext();
    // Where the course stands now, in the game's milliseconds since its start.
    qint64 CourseNow() const;
    void AnchorAt(qint64 courseMs);
    // When the step comes in the course: its tick's time, or its press's
    // time after the tick; never before the step played last.
    qint64 TimeOf(const TCoursePlayer::TStep &step) const;

    TCoursePlayer FPlayer;
    TGame *FGame = nullptr;
    QTimer FTimer;
    std::optional<TCoursePlayer::TStep> FNext;
    int FSpeed = 1;
    bool FPaused = false;
    int FTicks = 0;
    qint64 FPlayedMs = 0;
    // Each step is timed from one moment, not from the step before, so that
    // the timer's lateness never adds up over a game.
    QElapsedTimer FSinceAnchor;
    qint64 FAnchorMs = 0;
};
