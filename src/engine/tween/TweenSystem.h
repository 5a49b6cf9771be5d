#pragma once

#include "engine/tween/TweenRun.h"

namespace Quenby {

/// Keeps a world's tweens and moves them with the clock. For the tween module only.
class TweenSystem : public Tracked {
public:
    TweenSystem();

    /// Keeps it and sets it going.
    void Add(std::shared_ptr<TweenRun> run);
    /// The living tweens of a target that are in no sequence, oldest first.
    std::vector<std::shared_ptr<TweenRun>> RunsOf(const Tracked* target) const;
    /// The targets of the tweens that will end and are still going: endless ones never come to rest, so they are left
    /// out.
    std::vector<const Tracked*> EndingGoing() const;

    static void SetGoing(TweenRun& run, bool backwards);
    static void Complete(TweenRun& run, InnerCallbacks inner);

private:
    void Update();
    /// Runs every handler that is due by `time`, earliest first, so that they keep their order among delayed calls.
    void RunStopsUpTo(double time);

    std::vector<std::shared_ptr<TweenRun>> m_Runs;
};

}  // namespace Quenby
