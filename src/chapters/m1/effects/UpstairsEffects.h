#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Material.h"
#include "game/scene/GameBase.h"

namespace Quenby {

class LockClickImg;

/// A studio light whose lamps blink, over and over, in the order that its switches must be tapped.
class SoftBoxAnim : public GameBase {
public:
    static void Describe(Class<SoftBoxAnim, GameBase>& c);

    /// Draws a new order, and makes it the lock's answer.
    void Init() override;

    Images LightImages;
    List<int> m_Key;
    Ref<LockClickImg> m_Bro;
    /// Seconds for each fade.
    float LightTime = 0.3f;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine MainCtr();
    Routine MainAnim();
    Routine LightAnim(int place) { return Blink({LightImages[m_Key[place]]}); }
    Routine Blink(Images lights);

    List<int> m_KeyPool;
};

/// A tube that stutters, burns for a while, and stutters again.
class UltravioletRadiator : public Component {
public:
    static void Describe(Class<UltravioletRadiator, Component>& c) { c.Field("m_Imgs", &UltravioletRadiator::m_Imgs); }

    Images m_Imgs;

private:
    void OnEnable() override { StartRoutine(LightAnim1()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine LightAnim1();
};

/// A drop that gathers and falls.
class FallAnim : public Component {
public:
    static void Describe(Class<FallAnim, Component>& c);

    Ref<Object> m_Trans;
    Vec2 StartPoint{0}, EndPoint{0};
    float LoopTime = 1;

private:
    void OnEnable() override { StartRoutine(Anim()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Anim();
};

/// Lets the light on some pictures die away. It runs only while it is enabled, which ShowDark sees to.
class M1AnimCtr : public Component {
public:
    static void Describe(Class<M1AnimCtr, Component>& c);

    void ShowDark(float seconds);

    /// The light at the start.
    float m_LightPara = 1;
    Images m_Image;
    Shared<Material> m_Material;
    float FadeTime = 0, CurrentTime = 0;

private:
    void Update() override;
};

/// Burns its own picture away.
class DisRedRope : public Component {
public:
    static void Describe(Class<DisRedRope, Component>& c);

    void Fire() { StartRoutine(FireAnim()); }

    float m_StartValue = 0, m_EndValue = 0;
    float m_Time = 1;

private:
    void Awake() override { m_Material = Get<Image>()->GetMaterial(); }

    Routine FireAnim();

    Shared<Material> m_Material;
};

/// A lens, dragged over a picture whose material shows it only under the glass.
class Telescope2 : public Component, public DragHandler {
public:
    static void Describe(Class<Telescope2, Component>& c);

    void OnDrag(const PointerEvent& event) override;

    Ref<Image> m_Mask;
    float MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;
    /// A pointer farther from the lens than this has no hold on it.
    float m_Scope = 0;

private:
    void OnEnable() override;
    void MoveTo(Vec2 position);

    Shared<Material> m_Material;
    Ref<Object> m_MyTrans, m_Parent;
    Vec2 m_NowPos{0};
};

}  // namespace Quenby
