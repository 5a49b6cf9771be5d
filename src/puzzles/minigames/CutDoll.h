#pragma once

#include "engine/audio/AudioSource.h"
#include "game/scene/DragBase.h"
#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// A prize machine: a lever drives shears along a rail, and a button closes them, with luck on the doll's string.
class CutDoll : public LockBase {
public:
    /// The ways in which the lever stands; also the positions of its pictures in m_Rockers.
    static constexpr int kStop = 0, kLeft = 3, kRight = 4;
    /// The machine's anchored x: the ends of its rail, and the stretch between whose ends it cuts the string.
    static constexpr float kRailLeft = -225, kRailRight = 35, kStringLeft = -25, kStringRight = -5;

    static void Describe(Class<CutDoll, LockBase>& c);

    void ControlRocker(int direction);
    bool CanCutDoll() const;
    void Btn_Cut();

    Ref<Object> m_CutMachine;
    /// Units a second.
    float m_MachineSpeed = 100;
    Images m_Rockers;
    /// The left and the right blade, which stand open at a local x of -16 and 16.
    Objects m_Cut;
    /// It falls to a local y of -650.
    Ref<Object> m_Doll;
    int dir = kStop;
    /// Enabled while the machine is driven.
    Ref<AudioSource> m_TriggerAudio;
    std::string m_ClickSoundName, m_CutSoundName;

protected:
    void OnEnable() override;
    void OnDisable() override { Disable(); }
    void FixedUpdate() override { MoveCutMachine(); }
    /// The shears stand closed over the string, as they did when it was cut: in the middle of the string's reach, so
    /// that the look once solved does not depend on where it was cut.
    void ShowSolved() override;

private:
    void Disable();
    void MoveCutMachine();
    void OnBladesClosed();
};

/// The lever of CutDoll: pushed to whichever side of the press the pointer is on.
class CutDollRocker : public Component, public DragHandler, public EndDragHandler, public PuzzleControl {
public:
    static void Describe(Class<CutDollRocker, Component>& c) {}

    /// Tells the way in which it stands.
    static Event<int>& OnDragEvent();

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { OnDragEvent().Invoke(CutDoll::kStop); }
};

}  // namespace Quenby
