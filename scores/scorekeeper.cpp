#include "scorekeeper.h"

#include "player.h"

#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// At the end, saves stop waiting for another copy this long before the
// bound, so that they have the time to say so.
constexpr std::chrono::milliseconds TimeToTell{300};

// A thread that the disk holds up in a save as the program ends is left to
// end with it: QThreadPool's destructor would wait for it for ever.
QThreadPool *HeldUpByTheDisk = nullptr;

} // namespace

TScoreKeeper::TScoreKeeper(QString path, QObject *parent)
    : QObject(parent)
    , FStore(std::make_shared<TScoreStore>(std::move(path)))
    , FThread(new QThreadPool(this))
{
    FThread->setMaxThreadCount(1);
}

TScoreKeeper::~TScoreKeeper()
{
    // A save still waiting for another copy stops waiting.
    FStore->StopWaitingAt(QDeadlineTimer(0));
    if (!FThread->waitForDone(int(FEnd.remainingTime()))) {
        FThread->setParent(nullptr);
        HeldUpByTheDisk = FThread;
    }
}

template <typename TJob>
void TScoreKeeper::Run(TJob job, void (TScoreKeeper::*told)(const TRecordOutcome &))
{
    // What a save found reaches the window from the window's own loop,
    // always: then() runs its continuation at once, in this very call, when
    // the save has already ended, before the window is ready for it.
    FLast = QtConcurrent::run(FThread, std::move(job)).then(this, [this, told](const TRecordOutcome &outcome) {
        QMetaObject::invokeMethod(
            this, [this, told, outcome] { emit(this->*told)(outcome); }, Qt::QueuedConnection);
    });
}

void TScoreKeeper::Record(const TScore &score)
{
    Run(
        [store = FStore, score] {
            TScore named = score;
            if (named.Player.empty())
                named.Player = PlayerName().toStdString();
            return store->Record(named);
        },
        &TScoreKeeper::Recorded);
}

void TScoreKeeper::Rename(const TScore &result, const QString &player)
{
    Run(
        [store = FStore, result, player] {
            TRecordOutcome outcome = store->Rename(result, player);
            RememberTypedName(player);
            return outcome;
        },
        &TScoreKeeper::Renamed);
}

TScoreProblem TScoreKeeper::FinishSaving(std::chrono::milliseconds wait)
{
    FEnd = QDeadlineTimer(wait);
    FStore->StopWaitingAt(QDeadlineTimer(std::max(wait - TimeToTell, std::chrono::milliseconds(0))));
    FThread->start([store = FStore] { store->SaveUnsaved(); });
    if (!FThread->waitForDone(int(FEnd.remainingTime())))
        return {TScoreProblem::spTooSlow, 0, QFileInfo(FStore->Path()).absolutePath()};
    FEnd = QDeadlineTimer(0);
    return FStore->HasUnsaved() ? FStore->LastFailure() : TScoreProblem();
}
