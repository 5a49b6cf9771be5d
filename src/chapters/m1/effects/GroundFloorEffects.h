#pragma once

#include "engine/input/Pointer.h"
#include "game/scene/GameBase.h"

namespace Quenby {

/// Blinks the school bag's code, one light for each symbol, for as long as it is enabled.
class PhoneLight : public Component {
public:
    static void Describe(Class<PhoneLight, Component>& c);

    /// Takes the code from the chapter. There is none once the bag is open, and the lights then stay dark.
    void Init();

    Images m_LightImgs;
    List<int> m_Key = List<int>(kCodeLength, 0);

private:
    static constexpr int kCodeLength = 6;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine MainPhoneLightCtr();
    Routine LightAnim(int light);
};

/// Shows a mask for a moment, again and again.
class FlickerScreen : public Component {
public:
    static void Describe(Class<FlickerScreen, Component>& c);

private:
    void OnEnable() override { m_Coro = StartRoutine(FlickerAnim()); }
    void OnDisable() override { m_Coro.Stop(); }
    Routine FlickerAnim();

    float m_WaitTime = 0, m_FlickerTime = 0;
    Ref<Object> m_Mask;
    RoutineHandle m_Coro;
};

/// Lets the computer's clips and buttons play sounds.
class Computer : public Component {
public:
    static void Describe(Class<Computer, Component>& c) { c.Method("PlaySound", &Computer::PlaySound, Names::Sound); }

    void PlaySound(const std::string& name) { GameBase::PlayEffectIfSet(name); }
};

/// For a clip's last event: leaves the scene as the clip ended it, and takes the animated object away.
class AnimCtr : public Component {
public:
    static void Describe(Class<AnimCtr, Component>& c);

    void animEnd();

private:
    Objects m_SetObjOff, m_SetObjOn;
};

/// The view through the telescope. Each drag event moves it one step that way, within its bounds, and the arrow
/// buttons under the eyepiece swing it sideways by a larger step.
class Telescope : public Component, public DragHandler {
public:
    static void Describe(Class<Telescope, Component>& c);

    void OnDrag(const PointerEvent& event) override;
    /// Looks left (-1) or right (+1) by m_PanDis: the view slides the other way, and stops at its bounds.
    void Btn_Pan(int direction);

private:
    void Start() override { m_MoveTrans = GetObject(); }

    Ref<Object> m_MoveTrans;
    float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    float m_MoveDis = 0;
    float m_PanDis = 0;
};

}  // namespace Quenby
