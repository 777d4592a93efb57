#include "scorekeeper.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

struct TScoreKeeper::TWork
{
    explicit TWork(QString path)
        : Store(std::move(path))
    {
    }

    // Runs the jobs one after another until told to stop; then the jobs
    // still queued, and no more.
    void Work()
    {
        std::unique_lock<std::mutex> lock(Mutex);
        for (;;) {
            Wake.wait(lock, [this] { return Stopping || !Jobs.empty(); });
            if (Jobs.empty())
                break;
            std::function<void()> job = std::move(Jobs.front());
            Jobs.pop_front();
            Working = true;
            lock.unlock();
            job();
            lock.lock();
            Working = false;
            Idle.notify_all();
        }
        Running = false;
        Idle.notify_all();
    }

    bool ShouldGiveUp() const
    {
        const qint64 at = GiveUpAt;
        return at != 0 && QDateTime::currentMSecsSinceEpoch() >= at;
    }

    // Hands what a save found to the keeper, in its thread, if it is still there.
    void Deliver(void (TScoreKeeper::*signal)(const TRecordOutcome &), TRecordOutcome outcome)
    {
        const std::lock_guard<std::mutex> lock(Mutex);
        if (Owner)
            QMetaObject::invokeMethod(
                Owner, [owner = Owner, signal, outcome = std::move(outcome)] { emit(owner->*signal)(outcome); },
                Qt::QueuedConnection);
    }

    // Queues a job for the thread, which starts with the first one; false
    // once the keeper has stopped taking them.
    static bool Post(const std::shared_ptr<TWork> &work, std::function<void()> job)
    {
        const std::lock_guard<std::mutex> lock(work->Mutex);
        if (work->Stopping)
            return false;
        work->Jobs.push_back(std::move(job));
        if (!work->Running) {
            work->Running = true;
            // The thread keeps what it works on alive, so that a save the
            // disk holds up may outlast the keeper.
            std::thread([work] { work->Work(); }).detach();
        }
        work->Wake.notify_one();
        return true;
    }

    // Tells the thread to stop once its jobs are done, and waits for that at
    // most `wait`; true when it has stopped.
    bool Stop(std::chrono::milliseconds wait)
    {
        std::unique_lock<std::mutex> lock(Mutex);
        Stopping = true;
        Wake.notify_one();
        return Idle.wait_for(lock, wait, [this] { return !Running; });
    }

    TScoreStore Store;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Idle;
    std::deque<std::function<void()>> Jobs;
    bool Working = false;
    bool Running = false;
    bool Stopping = false;
    TScoreKeeper *Owner = nullptr;
    // Milliseconds since the epoch after which a save stops waiting for
    // another copy; 0 for never.
    std::atomic<qint64> GiveUpAt{0};
};

TScoreKeeper::TScoreKeeper(QString path, QObject *parent)
    : QObject(parent)
    , FWork(std::make_shared<TWork>(std::move(path)))
{
    FWork->Owner = this;
}

TScoreKeeper::~TScoreKeeper()
{
    {
        const std::lock_guard<std::mutex> lock(FWork->Mutex);
        FWork->Owner = nullptr;
    }
    // A save still waiting for another copy stops waiting; one the disk holds
    // up ends on its own, with the program.
    FWork->GiveUpAt = QDateTime::currentMSecsSinceEpoch();
    FWork->Stop(std::chrono::seconds(5));
}

TScoreStore &TScoreKeeper::Store()
{
    return FWork->Store;
}

TScoreReport TScoreKeeper::Load() const
{
    return FWork->Store.Load();
}

void TScoreKeeper::Record(const TScore &score)
{
    TWork *work = FWork.get();
    TWork::Post(FWork, [work, score] {
        work->Deliver(&TScoreKeeper::Recorded, work->Store.Record(score, [work] { return work->ShouldGiveUp(); }));
    });
}

void TScoreKeeper::Rename(const TScore &result, const QString &player)
{
    TWork *work = FWork.get();
    TWork::Post(FWork, [work, result, player] {
        work->Deliver(&TScoreKeeper::Renamed,
                      work->Store.Rename(result, player, [work] { return work->ShouldGiveUp(); }));
    });
}

bool TScoreKeeper::IsBusy() const
{
    const std::lock_guard<std::mutex> lock(FWork->Mutex);
    return FWork->Working || !FWork->Jobs.empty();
}

TDiskProblem TScoreKeeper::FinishSaving(std::chrono::milliseconds wait)
{
    TWork *work = FWork.get();
    work->GiveUpAt = QDateTime::currentMSecsSinceEpoch() + wait.count();
    TWork::Post(FWork, [work] { work->Store.SaveUnsaved([work] { return work->ShouldGiveUp(); }); });
    // A little longer than the saves are told to wait, for them to say so.
    if (!work->Stop(wait + std::chrono::milliseconds(500)))
        return {TDiskProblem::dsTooSlow, 0, QFileInfo(work->Store.Path()).absolutePath()};
    if (!work->Store.HasUnsaved())
        return {};
    return work->Store.Load().LastSave.Failed;
}
