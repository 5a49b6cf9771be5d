#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/base/Callback.h"

namespace Quenby {

/// Set when nobody wants a job's result any more. Long work looks at it now and then.
using CancelFlag = std::atomic<bool>;

/// A started job. Dropping the handle leaves it running.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<CancelFlag> cancelled) : m_Cancelled(std::move(cancelled)) {}

    /// Asks the work to stop; its callback will not run.
    void Cancel() {
        if (m_Cancelled) *m_Cancelled = true;
    }

private:
    std::shared_ptr<CancelFlag> m_Cancelled;
};

/// Runs work on other threads and hands the results back at the start of a later frame. Call it on the main thread.
/// Work captures plain values only: Refs, Callbacks and PerWorld state belong to the main thread.
class Dispatcher {
public:
    static constexpr int kWorkers = 8;
    /// The most heaps the process's allocator keeps, for all its threads.
    static constexpr int kArenas = 2;
    using Work = std::function<void(const CancelFlag&)>;

    /// Local work ends by itself soon; network work waits on someone else, so nothing ever waits for it.
    enum class Reach { Local, Network };

    /// Runs `action` at the start of the next frame.
    static void QueueOnMainThread(Action action);

    /// Runs `work` as soon as a worker is free, then `done` on the main thread. An error that leaves `work` is logged
    /// and `done` runs all the same.
    static JobHandle Run(Work work, Action done, Reach reach = Reach::Local);
    /// The same for work with a result, which is `Result{}` after an error.
    template <class Result>
    static JobHandle Compute(std::function<Result(const CancelFlag&)> work, Callback<const Result&> done,
                             Reach reach = Reach::Local) {
        const auto result = std::make_shared<Result>();
        return Run([result, work = std::move(work)](const CancelFlag& cancelled) { *result = work(cancelled); },
                   Unowned([result, done = std::move(done)] { done(*result); }), reach);
    }

    /// Jobs whose result has not been handed back yet.
    static int JobsInFlight();
    /// For a virtual clock: each frame first waits for the local jobs, so that each ends in the frame after its start,
    /// in the order of starting, however fast the machine is.
    static void SetWaitsForLocalWork(bool waits);
};

}  // namespace Quenby
