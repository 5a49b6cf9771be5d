/*
 * Moves a world's tweens from frame to frame and runs their handlers in the order in which they
 * fall due. Update first has RunStopsUpTo carry the forward tweens to each stop in turn, then
 * brings whatever is moving to the present, and last drops the dead and the nested. The Scheduler
 * is handed RunStopsUpTo as well, as its deadline observer. A run's `clock` tells up to when it
 * has been moved, so time spent on a stop is not counted again by Update.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace Quenby {
namespace {

// A run set going in this frame waits for the next one. Backwards, even a complete run moves, as
// it still has its length to undo.
bool IsMoving(const TweenRun& run) {
    if (run.nested || run.paused || !run.IsAlive() || run.startFrame == Time::Frame()) return false;
    return run.backwards || !run.IsComplete();
}

void SeekForwards(TweenRun& run, double elapsed, InnerCallbacks inner) {
    run.Seek(elapsed, inner, true);
    // Asked only now: the handler may have restarted it.
    if (run.IsComplete() && run.settings.autoKill && !run.backwards) run.Kill();
}

void SeekBackwards(TweenRun& run, double elapsed) {
    if (elapsed > TweenRun::kInstant) {
        run.Seek(elapsed, InnerCallbacks::Skip, true);
        return;
    }
    run.Reset();
    run.paused = true;
}

}  // namespace

TweenSystem::TweenSystem() {
    World::Current().AddSystem(Phase::Tweens, {this, &TweenSystem::Update});
    Scheduler::SetDeadlineObserver({this, &TweenSystem::RunStopsUpTo});
}

void TweenSystem::Add(std::shared_ptr<TweenRun> run) {
    SetGoing(*run, false);
    m_Runs.push_back(std::move(run));
}

std::vector<std::shared_ptr<TweenRun>> TweenSystem::RunsOf(const Tracked* target) const {
    std::vector<std::shared_ptr<TweenRun>> runs;
    for (const auto& run : m_Runs) {
        if (run->Target() == target && run->IsAlive() && !run->nested) runs.push_back(run);
    }
    return runs;
}

std::vector<const Tracked*> TweenSystem::EndingGoing() const {
    std::vector<const Tracked*> targets;
    for (const auto& run : m_Runs) {
        if (!run->nested && !run->paused && run->IsAlive() && !run->IsComplete() && run->Duration() != TweenRun::kNever)
            targets.push_back(run->Target());
    }
    return targets;
}

void TweenSystem::SetGoing(TweenRun& run, bool backwards) {
    run.paused = false;
    run.backwards = backwards;
    run.clock = Time::Now();
    run.startFrame = Time::Frame();
}

void TweenSystem::Complete(TweenRun& run, InnerCallbacks inner) {
    if (!run.IsAlive() || run.IsComplete() || run.Duration() == TweenRun::kNever) return;
    run.backwards = false;
    // Stop by stop, so that what is inside ends in its proper order.
    for (;;) {
        // The 1 stands for the move that the Seek itself counts; any other number afterwards means
        // that a handler has moved the run too.
        const int markAfterSeek = run.Mark() + 1;
        SeekForwards(run, std::max(run.Elapsed(), run.NextStop()), inner);
        if (run.IsComplete() || run.WasInterrupted(markAfterSeek)) return;
    }
}

void TweenSystem::RunStopsUpTo(double time) {
    for (;;) {
        std::shared_ptr<TweenRun> first;
        // A stop less than kInstant after `time` is due as well. The comparison below is strict,
        // so of two equal stops the run added first goes first.
        double firstTime = time + TweenRun::kInstant;
        for (const auto& run : m_Runs) {
            if (!IsMoving(*run) || run->backwards) continue;
            const double stopTime = run->clock + std::max(0.0, run->NextStop() - run->Elapsed());
            if (stopTime < firstTime) {
                first = run;
                firstTime = stopTime;
            }
        }
        if (!first) return;
        first->clock = firstTime;
        SeekForwards(*first, std::max(first->Elapsed(), first->NextStop()), InnerCallbacks::Run);
    }
}

void TweenSystem::Update() {
    const double now = Time::Now();
    RunStopsUpTo(now);
    // By index: handlers add to the list.
    for (std::size_t i = 0; i < m_Runs.size(); ++i) {
        // A copy of the pointer, since a handler that adds a run can move the list's storage while
        // this one is being shown.
        const auto run = m_Runs[i];
        if (!IsMoving(*run) || run->clock >= now) continue;
        const double seconds = now - std::exchange(run->clock, now);
        if (run->backwards) {
            SeekBackwards(*run, run->Elapsed() - seconds);
        } else {
            SeekForwards(*run, run->Elapsed() + seconds, InnerCallbacks::Run);
        }
    }
    std::erase_if(m_Runs, [](const auto& run) { return run->nested || !run->IsAlive(); });
}

}  // namespace Quenby
