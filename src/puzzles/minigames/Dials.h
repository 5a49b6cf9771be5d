#pragma once

// The dial locks of the later chapters.

#include "engine/anim/Curve.h"
#include "puzzles/locks/LockRotateBase.h"

namespace Quenby {

/// Stiff dials, which turn one at a time, and only once some keys are done.
class M2_BasementBox : public LockRotateBase {
public:
    static void Describe(Class<M2_BasementBox, LockRotateBase>& c);

    void Btn_TriggerClick(int dial) override;
    void CheckVictory();

    /// While any is missing, a tap plays the paragraph.
    Strings m_PreOps;
    std::string m_TipChat;
};

/// Three rings that must line up with one another, at any angle. It has LockRotateWait's pause and reset button.
class LockRotateFree : public LockRotateWait {
public:
    static void Describe(Class<LockRotateFree, LockRotateWait>& c);

    LockRotateFree() { m_MaxKey = kSteps; }

    void Btn_TriggerClick(int ring) override;
    bool IsRight() const override { return Lead(0) == Lead(1) && Lead(1) == Lead(2); }

    /// The sound of a tap, if any.
    std::string m_TriggerName;

protected:
    void PlayStepSound() override { PlayEffectIfSet(m_TriggerName); }

private:
    static constexpr int kSteps = 8;

    /// By how many steps the ring is ahead of its key.
    int Lead(int ring) const { return (m_MyKey[ring] - m_Key[ring] + m_MaxKey) % m_MaxKey; }
};

/// A television's dials. On the right channel the picture comes in through the "_XFM" of the screen's material.
class TVGame : public LockRotateBase {
public:
    static void Describe(Class<TVGame, LockRotateBase>& c);

    void Btn_TriggerClick(int dial) override;

    /// The dials do not turn until all are done.
    Strings m_PreOp;
    /// "_XFM" over time; the rewards come at its last key.
    Curve m_Curve;
    /// The screen, and what it shows once tuned.
    Ref<Image> m_Img;
    Shared<Sprite> m_Spr;
    std::string m_EndChatID;

protected:
    void Prepare() override;
    void OpenInit() override;
    void PlayOpening() override;

private:
    Routine SusceeAnim();
    void ShowTuning(float seconds) const { m_Mat->SetFloat("_XFM", m_Curve.Evaluate(seconds)); }

    Shared<Material> m_Mat;
    float m_AnimTime = 0;
};

}  // namespace Quenby
