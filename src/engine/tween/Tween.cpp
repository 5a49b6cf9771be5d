/*
 * Passes what is asked of a handle on to the run behind it, which the handle holds only weakly.
 * Lock gives nothing for a dead run, so calls on it have no effect and setters still return the
 * handle for chaining. Settings are written straight into the run, while playing in either
 * direction and completing go through TweenSystem. The Sequence methods also lock the tween to be
 * added, and get its place on the time line from the sequence's run.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace Quenby {
namespace {

// The cast throws if the run is not a sequence, so only Sequence methods may use it, on handles
// made for one.
SequenceRun& AsSequence(TweenRun& run) { return dynamic_cast<SequenceRun&>(run); }

}  // namespace

std::shared_ptr<TweenRun> Tween::Lock() const {
    // A killed run can still exist while something else owns it, so a successful lock is not
    // enough. The returned pointer keeps the run in existence for the length of the call.
    auto run = m_Run.lock();
    return run && run->IsAlive() ? run : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto run = Lock()) run->settings.ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto run = Lock()) run->settings.delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto run = Lock()) {
        // Zero loops would leave nothing to play and become one; negative counts, such as
        // kEndless, go through unchanged.
        run->settings.loops = count == 0 ? 1 : count;
        run->settings.loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto run = Lock()) run->settings.relative = true;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (const auto run = Lock()) run->settings.autoKill = autoKill;
    return *this;
}

Tween Tween::OnComplete(Action handler) const {
    if (const auto run = Lock()) run->settings.onComplete = std::move(handler);
    return *this;
}

Tween Tween::OnUpdate(Action handler) const {
    if (const auto run = Lock()) run->settings.onUpdate = std::move(handler);
    return *this;
}

Tween Tween::Pause() const {
    if (const auto run = Lock()) run->paused = true;
    return *this;
}

Tween Tween::Play() const {
    // A run that is already going forwards is left as it is.
    if (const auto run = Lock(); run && (run->paused || run->backwards)) TweenSystem::SetGoing(*run, false);
    return *this;
}

void Tween::PlayBackwards() const {
    if (const auto run = Lock(); run && (run->paused || !run->backwards)) TweenSystem::SetGoing(*run, true);
}

void Tween::Rewind() const {
    if (const auto run = Lock()) {
        run->Reset();
        run->paused = true;
    }
}

void Tween::Restart() const {
    // This leaves the run paused, which lets Play past its check even if the run was already going
    // forwards.
    Rewind();
    Play();
}

void Tween::Complete(InnerCallbacks inner) const {
    // A tween inside a sequence ignores this, since its time is set by the sequence.
    if (const auto run = Lock(); run && !run->nested) TweenSystem::Complete(*run, inner);
}

void Tween::Kill() const {
    if (const auto run = Lock()) run->Kill();
}

bool Tween::IsAlive() const { return Lock() != nullptr; }

bool Tween::IsPlaying() const {
    const auto run = Lock();
    // The direction is asked first, as a run sent back from its end may still be marked complete.
    return run && !run->paused && (run->backwards || !run->IsComplete());
}

bool Tween::IsComplete() const {
    const auto run = Lock();
    return run && run->IsComplete();
}

float Tween::Duration() const {
    const auto run = Lock();
    return run ? static_cast<float>(run->Duration()) : 0;
}

Until Tween::Finished() const {
    // The copied handle does not keep the run in existence, and death counts as finished, so a
    // routine is not left waiting for a killed tween.
    return Until([tween = *this] { return !tween.IsAlive() || tween.IsComplete(); });
}

Sequence Sequence::Append(const Tween& tween) const {
    const auto run = Lock();
    const auto part = tween.Lock();
    // Extend(0) adds no time but returns the current end and notes it for Join. After appending 1
    // s and then 2 s, the second starts at 1, and so does a tween joined next.
    if (run && part) AsSequence(*run).Insert(AsSequence(*run).Extend(0), part);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto run = Lock();
    const auto part = tween.Lock();
    if (run && part) AsSequence(*run).Insert(AsSequence(*run).LastAppendStart(), part);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto run = Lock();
    const auto part = tween.Lock();
    if (run && part) AsSequence(*run).Insert(atSeconds, part);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An interval counts as the last thing appended: after one from 2 to 3, Join starts its tween
    // at 2.
    if (const auto run = Lock()) AsSequence(*run).Extend(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    if (const auto run = Lock()) AsSequence(*run).InsertCallback(AsSequence(*run).Extend(0), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
    if (const auto run = Lock()) AsSequence(*run).InsertCallback(atSeconds, std::move(callback));
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetLoops(int count, LoopType type) const {
    Tween::SetLoops(count, type);
    return *this;
}

Sequence Sequence::SetAutoKill(bool autoKill) const {
    Tween::SetAutoKill(autoKill);
    return *this;
}

Sequence Sequence::OnComplete(Action handler) const {
    Tween::OnComplete(std::move(handler));
    return *this;
}

Sequence Sequence::Pause() const {
    Tween::Pause();
    return *this;
}

}  // namespace Quenby
