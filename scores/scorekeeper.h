#pragma once

#include "scorestore.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// The best scores as the game's window keeps them: every save goes on in a
// thread of its own, one after another, so that the window never waits on
// the disk or on another copy of the game; what each save found comes back
// as a signal, in the window's thread.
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

    TScoreStore &Store();
    // The table as it stands, at any moment.
    TScoreReport Load() const;
    // Records a finished game; Recorded() tells how it went.
    void Record(const TScore &score);
    // Gives a recorded result another player's name; Renamed() tells how it went.
    void Rename(const TScore &result, const QString &player);
    // A save is going on or waits its turn.
    bool IsBusy() const;

    // The game is ending: waits for the saves under way, then tries once more
    // to save what still waits, all within `wait`. What could not be saved,
    // and why; nothing when all is saved.
    TDiskProblem FinishSaving(std::chrono::milliseconds wait);

signals:
    void Recorded(const TRecordOutcome &outcome);
    void Renamed(const TRecordOutcome &outcome);

private:
    // What the keeper and its thread share; it lives as long as either.
    struct TWork;
    std::shared_ptr<TWork> FWork;
};
