#pragma once

// The chapter's two code-wheel locks.

#include "core/config/Names.h"
#include "puzzles/locks/LockRotateBase.h"

namespace Quenby {

/// Dials that hold still for a moment once they show the answer, before anything opens.
class PausingDials : public LockRotateBase {
protected:
    void PlayOpening() override { RewardAfter(kOpeningPause, Blocker::Scene); }

private:
    static constexpr float kOpeningPause = 0.8f;
};

/// The driver's trunk: dials that turn anticlockwise, with a click of their own.
class M3_2_Trunk : public PausingDials {
public:
    static void Describe(Class<M3_2_Trunk, LockRotateBase>& c) {
        c.Field("m_ClickSoundName", &M3_2_Trunk::m_ClickSoundName, Names::Sound);
    }

    std::string m_ClickSoundName;

protected:
    /// The solved look turns the same way as the taps did.
    void Prepare() override {
        LockRotateBase::Prepare();
        m_Power = -m_Power;
    }
    void PlayStepSound() override { PlayEffectIfSet(m_ClickSoundName); }
};

/// The signal cabin's cabinet.
class M3_7_Cabinet : public PausingDials {};

}  // namespace Quenby
