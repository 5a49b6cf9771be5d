#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"

namespace Quenby {

class TweenRun;

enum class LoopType { Restart, Yoyo };
/// A number of loops that never runs out.
inline constexpr int kEndless = -1;
/// Whether completing a sequence also runs the callbacks and handlers inside it that it jumps over.
enum class InnerCallbacks { Skip, Run };

/// A handle to a change over scaled time, made by `Tweens`. The change plays from the next frame on, takes its start
/// values when it first plays, outlives deactivation and dies with its target. Dropping the handle leaves it running;
/// an empty or dead handle ignores every call. Handlers may start, kill or complete anything.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : m_Run(std::move(run)) {}

    // Settings, for before it first plays.

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all; there and back counts as two.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Takes the end value as an amount to add. Relative tweens that overlap add up exactly.
    Tween SetRelative() const;
    /// With false it stays after completing, to be restarted.
    Tween SetAutoKill(bool autoKill) const;
    /// Replaces the handler that runs when the last loop ends.
    Tween OnComplete(Action handler) const;
    /// Replaces the handler that runs after each change.
    Tween OnUpdate(Action handler) const;

    // Control.

    Tween Pause() const;
    /// Goes on forwards from where it stands.
    Tween Play() const;
    /// Goes back from where it stands, and pauses at the start.
    void PlayBackwards() const;
    /// Shows the start again and pauses.
    void Rewind() const;
    /// Shows the start again and plays.
    void Restart() const;
    /// Shows the end and runs the completion handler, now. An endless tween has no end and goes on.
    void Complete(InnerCallbacks inner = InnerCallbacks::Skip) const;
    /// Ends it where it stands, without its handler.
    void Kill() const;

    /// True until it is killed, by hand, by completing or with its target.
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds from first to last, with delay and loops.
    float Duration() const;
    /// For routines: `co_await tween.Finished();` goes on once it is complete or dead.
    Until Finished() const;

protected:
    /// Nothing when it is dead.
    std::shared_ptr<TweenRun> Lock() const;

private:
    friend class Sequence;
    std::weak_ptr<TweenRun> m_Run;
};

/// Tweens and callbacks on one time line, played as one tween; made by `Tweens::NewSequence`. A tween that is put in
/// belongs to the sequence from then on: set it up first, and complete or kill it through the sequence.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float atSeconds, Action callback) const;

    // As for any tween, but the chain stays a Sequence.
    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const;
    Sequence SetAutoKill(bool autoKill) const;
    Sequence OnComplete(Action handler) const;
    Sequence Pause() const;

    // These belong to the tweens inside.
    void SetEase(Ease) const = delete;
    void SetRelative() const = delete;
};

}  // namespace Quenby
