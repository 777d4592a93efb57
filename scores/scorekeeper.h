#pragma once

#include "scorestore.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QObject>

#include <chrono>
#include <memory>

class QThreadPool;

// The best scores as the game's window keeps them: every save goes on in a
// thread of its own, one after another, so that the window never waits on
// the disk, on another copy of the game or on the player's settings; what
// each save found comes back as a signal, in the window's thread.
//
// Before the program ends, FinishSaving() waits for the saves, a bounded
// time, and tries once more to save whatever still waits.
class TScoreKeeper : public QObject
{
    Q_OBJECT

public:
    // The player's own best scores (TScoreStore::DefaultPath()), or the file
    // at `path`.
    explicit TScoreKeeper(QString path = {}, QObject *parent = nullptr);
    ~TScoreKeeper() override;

    const QString &Path() const { return FStore->Path(); }
    // The table as it stands, at any moment.
    TScoreReport Load() const { return FStore->Load(); }
    // Records a finished game; one without a player's name takes
    // PlayerName(), read in the saving thread. Recorded() tells how it went.
    void Record(const TScore &score);
    // Gives a recorded result the name the player typed, and keeps that name
    // for the next new result; Renamed() tells how it went.
    void Rename(const TScore &result, const QString &player);
    // A save is going on, or waits its turn, or what it found is on its way.
    bool IsBusy() const { return !FLast.isFinished(); }

    // The game is ending: waits for the saves under way, then tries once more
    // to save what still waits, within `wait` in all, the keeper's own end
    // included. What could not be saved, and why; nothing when all is saved.
    TScoreProblem FinishSaving(std::chrono::milliseconds wait);

signals:
    void Recorded(const TRecordOutcome &outcome);
    void Renamed(const TRecordOutcome &outcome);

private:
    template <typename TJob>
    void Run(TJob job, void (TScoreKeeper::*told)(const TRecordOutcome &));

    // Shared with the saves, which the disk may hold up past the keeper's end.
    std::shared_ptr<TScoreStore> FStore;
    // A child of the keeper's; one thread.
    QThreadPool *FThread;
    QFuture<void> FLast;
    QDeadlineTimer FEnd{QDeadlineTimer::Forever};
};
