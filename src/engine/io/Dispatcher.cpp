#include "engine/io/Dispatcher.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Logging.h"
#include "engine/scene/World.h"

namespace Quenby {
namespace {

using namespace std::chrono_literals;

/// How long a closing world waits for cancelled work. What is still running then is left to itself: a name lookup
/// cannot be interrupted.
constexpr auto kLocalGrace = 5s;
constexpr auto kNetworkGrace = 200ms;
constexpr int kMappedBlockBytes = 256 << 10;

/// Workers come and go with the work, and the C library hands each new thread an arena of its own that keeps what
/// was freed in it: over a long run the process then holds a few megabytes more with every chapter, though nothing
/// is live there. A handful of workers share two arenas with no contention worth measuring. Set before `main`,
/// because the limit is read once, when the first thread takes an arena.
const bool arenasLimited = mallopt(M_ARENA_MAX, Dispatcher::kArenas) == 1;
/// Pictures take megabytes each and come and go with the rooms, decoded on other threads. Past a fixed size a block
/// is mapped for itself and given back when freed: left to itself, the C library raises that size each time such a
/// block is freed, and then keeps the next pictures in its arenas, which hold on to the memory, one arena for each
/// thread that decoded there.
const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes) == 1;

/// The side of a job that a worker sees. All but `work` and `cancelled` is guarded by the pool's mutex.
struct Job {
    Dispatcher::Work work;
    Dispatcher::Reach reach;
    CancelFlag cancelled{false};
    bool isFinished = false;
    std::optional<std::string> error;
};

/// Shared with the workers, which may outlive the world. A worker ends when the queue is empty.
struct Pool {
    std::mutex mutex;
    std::condition_variable jobFinished;
    std::deque<std::shared_ptr<Job>> queue;
    int workers = 0;
};

void Serve(const std::shared_ptr<Pool>& pool) {
    std::unique_lock lock(pool->mutex);
    while (!pool->queue.empty()) {
        const std::shared_ptr<Job> job = std::move(pool->queue.front());
        pool->queue.pop_front();
        lock.unlock();
        std::optional<std::string> error;
        try {
            if (!job->cancelled) job->work(job->cancelled);
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        job->work = nullptr;
        lock.lock();
        job->error = std::move(error);
        job->isFinished = true;
        pool->jobFinished.notify_all();
    }
    --pool->workers;
}

/// The main thread's side.
class Jobs : public Tracked {
public:
    Jobs() { World::Current().AddSystem(Phase::Input, {this, &Jobs::Deliver}); }

    ~Jobs() override {
        for (const Pending& pending : m_Pending) {
            if (pending.job) pending.job->cancelled = true;
        }
        std::unique_lock lock(m_Pool->mutex);
        for (const std::shared_ptr<Job>& job : std::exchange(m_Pool->queue, {})) job->isFinished = true;
        m_Pool->jobFinished.wait_for(lock, kLocalGrace, [this] { return AllFinished(Dispatcher::Reach::Local); });
        m_Pool->jobFinished.wait_for(lock, kNetworkGrace, [this] { return AllFinished(Dispatcher::Reach::Network); });
    }

    void Queue(Action action) { m_Pending.push_back({nullptr, std::move(action)}); }

    void Start(const std::shared_ptr<Job>& job, Action done) {
        const std::lock_guard lock(m_Pool->mutex);
        if (m_Pool->workers < Dispatcher::kWorkers) {
            std::thread(Serve, m_Pool).detach();
            ++m_Pool->workers;
        }
        m_Pool->queue.push_back(job);
        m_Pending.push_back({job, std::move(done)});
    }

    int InFlight() const {
        return static_cast<int>(std::ranges::count_if(m_Pending, [](const Pending& each) { return !!each.job; }));
    }
    void SetWaitsForLocalWork(bool waits) { m_WaitsForLocalWork = waits; }

private:
    /// A callback and the job that it waits for, if any.
    struct Pending {
        std::shared_ptr<Job> job;
        Action done;
    };

    bool AllFinished(Dispatcher::Reach reach) const {
        return std::ranges::all_of(m_Pending, [reach](const Pending& each) {
            return !each.job || each.job->reach != reach || each.job->isFinished;
        });
    }

    std::vector<Pending> TakeReady() {
        std::unique_lock lock(m_Pool->mutex);
        if (m_WaitsForLocalWork) {
            m_Pool->jobFinished.wait(lock, [this] { return AllFinished(Dispatcher::Reach::Local); });
        }
        std::vector<Pending> ready;
        for (Pending& each : std::exchange(m_Pending, {})) {
            const bool isReady = !each.job || each.job->isFinished;
            (isReady ? ready : m_Pending).push_back(std::move(each));
        }
        return ready;
    }

    void Deliver() {
        if (m_Pending.empty()) return;
        for (const auto& [job, done] : TakeReady()) {
            if (job && job->cancelled) continue;
            if (job && job->error) LogError("Background work failed: {}", *job->error);
            done.CallGuarded();
        }
    }

    std::shared_ptr<Pool> m_Pool = std::make_shared<Pool>();
    std::vector<Pending> m_Pending;
    bool m_WaitsForLocalWork = false;
};

}  // namespace

void Dispatcher::QueueOnMainThread(Action action) { PerWorld<Jobs>().Queue(std::move(action)); }

JobHandle Dispatcher::Run(Work work, Action done, Reach reach) {
    const auto job = std::make_shared<Job>(std::move(work), reach);
    PerWorld<Jobs>().Start(job, std::move(done));
    return JobHandle(std::shared_ptr<CancelFlag>(job, &job->cancelled));
}

int Dispatcher::JobsInFlight() { return PerWorld<Jobs>().InFlight(); }
void Dispatcher::SetWaitsForLocalWork(bool waits) { PerWorld<Jobs>().SetWaitsForLocalWork(waits); }

}  // namespace Quenby
