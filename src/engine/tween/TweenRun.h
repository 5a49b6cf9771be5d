#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Quenby {

/// What a Tween handle points at: a span of time, with delay and loops, that can be shown at any moment of it.
/// For the tween module only.
class TweenRun {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    /// Moments closer than this are one moment: 0.1 + 0.2 seconds end together with 0.3.
    static constexpr double kInstant = 1e-6;

    struct Settings {
        Ease ease = Ease::OutQuad;
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        bool relative = false;
        bool autoKill = true;
        Action onComplete;
        Action onUpdate;
    };

    TweenRun(Ref<Tracked> target, Ref<Tracked> owner, double loopLength);
    virtual ~TweenRun() = default;

    Settings settings;

    Tracked* Target() const { return m_Target.Get(); }
    bool IsAlive() const { return !m_Killed && m_Target && m_Owner; }
    bool IsComplete() const { return m_Complete; }
    double Elapsed() const { return m_Elapsed; }
    /// With delay and loops; kNever for an endless one.
    double Duration() const;
    /// The elapsed time at which it next runs a handler or has to turn round.
    double NextStop() const;

    /// Shows that moment. With `Skip`, nothing inside it runs a handler; its own are the business of `runHandlers`.
    void Seek(double elapsed, InnerCallbacks inner, bool runHandlers);
    /// Undoes it, and keeps the start values.
    void Reset();
    virtual void Kill();

    /// Whether game code that ran since `mark` was taken has killed or moved it.
    bool WasInterrupted(int mark) const { return m_Moves != mark || !IsAlive(); }
    int Mark() const { return m_Moves; }

    // How the TweenSystem drives it, unless it is inside a sequence.

    bool nested = false;
    bool paused = false;
    bool backwards = false;
    /// The Time::Now() that it has been brought up to, and the frame in which it was last set going.
    double clock = 0;
    std::int64_t startFrame = 0;

protected:
    /// Shows a moment of one loop.
    virtual void Show(double position, InnerCallbacks inner) = 0;
    /// Goes back to how things were before one loop.
    virtual void Undo() = 0;
    /// The first moment of one loop, from the one last shown, at which something inside it ends.
    virtual double NextInnerStop() const { return kNever; }

    double m_LoopLength;

private:
    int LoopCount() const { return m_LoopLength > 0 ? settings.loops : 1; }
    bool IsReturning() const { return settings.loopType == LoopType::Yoyo && m_Loop % 2 != 0; }
    void ShowLoop(double intoLoop, InnerCallbacks inner);

    Ref<Tracked> m_Target;
    Ref<Tracked> m_Owner;
    double m_Elapsed = 0;
    std::int64_t m_Loop = 0;
    int m_Moves = 0;
    bool m_Begun = false;
    bool m_Complete = false;
    bool m_Killed = false;
};

/// A tween of one value.
class ValueRun final : public TweenRun {
public:
    /// Shows an eased progress.
    using Apply = std::function<void(float progress)>;
    /// Takes the start values, once.
    using Prepare = std::function<Apply(bool relative)>;

    ValueRun(Ref<Tracked> target, Ref<Tracked> owner, double seconds, Prepare prepare);

private:
    void Show(double position, InnerCallbacks inner) override;
    void Undo() override;
    void ShowProgress(float progress);

    Prepare m_Prepare;
    Apply m_Apply;
};

/// A time line of other tweens.
class SequenceRun final : public TweenRun {
public:
    explicit SequenceRun(const Ref<Tracked>& owner) : TweenRun(owner, owner, 0) {}

    void Insert(double start, std::shared_ptr<TweenRun> run);
    void InsertCallback(double start, Action callback);
    /// Adds that much time at the end, and returns where it starts.
    double Extend(double seconds);
    double LastAppendStart() const { return m_LastAppendStart; }
    void Kill() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenRun> run;
    };

    void Show(double position, InnerCallbacks inner) override;
    void Undo() override;
    double NextInnerStop() const override;

    /// By rising start.
    std::vector<Item> m_Items;
    double m_LastAppendStart = 0;
};

}  // namespace Quenby
