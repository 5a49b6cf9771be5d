/*
 * Animates the ground floor's props with routines and tweens. The blinking lights and the
 * flickering mask are endless routines that start when their component is enabled and stop when it
 * is disabled, while AnimCtr and the telescope act only when a clip, a button or a drag calls
 * them. PhoneLight also depends on the chapter, from which Init takes the code to show.
 */
#include "chapters/m1/effects/GroundFloorEffects.h"

#include <algorithm>

#include "chapters/m1/Mission1.h"
#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"

namespace Quenby {

void PhoneLight::Describe(Class<PhoneLight, Component>& c) {
    c.Field("m_LightImgs", &PhoneLight::m_LightImgs).Field("m_Key", &PhoneLight::m_Key);
}

void PhoneLight::Init() {
    LogInfo("初始化手机闪灯");
    // Read once, so a code drawn later shows only after another Init.
    m_Key = GetObject().GetInParent<Mission1>()->m_SchoolBagKey;
}

void PhoneLight::OnEnable() {
    for (const Ref<Image>& light : m_LightImgs) {
        // Stopping the routine does not end a fade it had begun, so any left over is killed before
        // the light is reset.
        Tweens::Kill(light);
        light->SetColor(Color::White().WithAlpha(0));
    }
    StartRoutine(MainPhoneLightCtr());
}

// The pause also keeps the loop from spinning when the code is empty. With six symbols a round
// takes 1.5 + 6 * 0.9 = 6.9 seconds.
Routine PhoneLight::MainPhoneLightCtr() {
    constexpr float kPause = 1.5f;
    for (;;) {
        co_await Seconds{kPause};
        for (int place = 0; place < m_Key.Count(); ++place) co_await LightAnim(m_Key[place]);
    }
}

// A symbol of the code is used directly as an index, so each must be below the number of lights.
Routine PhoneLight::LightAnim(int light) {
    constexpr float kFadeIn = 0.5f, kFadeOut = 0.4f;
    Tweens::Fade(m_LightImgs[light], 1, kFadeIn);
    co_await Seconds{kFadeIn};
    Tweens::Fade(m_LightImgs[light], 0, kFadeOut);
    co_await Seconds{kFadeOut};
}

void FlickerScreen::Describe(Class<FlickerScreen, Component>& c) {
    c.Field("m_WaitTime", &FlickerScreen::m_WaitTime)
        .Field("m_FlickerTime", &FlickerScreen::m_FlickerTime)
        .Field("m_Mask", &FlickerScreen::m_Mask);
}

Routine FlickerScreen::FlickerAnim() {
    for (;;) {
        // Each round begins with the mask hidden, which also clears a mask left showing when the
        // component was disabled mid-flicker.
        m_Mask->SetActive(false);
        co_await Seconds{m_WaitTime};
        m_Mask->SetActive(true);
        co_await Seconds{m_FlickerTime};
    }
}

void AnimCtr::Describe(Class<AnimCtr, Component>& c) {
    c.Field("m_SetObjOff", &AnimCtr::m_SetObjOff)
        .Field("m_SetObjOn", &AnimCtr::m_SetObjOn)
        .Method("animEnd", &AnimCtr::animEnd);
}

void AnimCtr::animEnd() {
    for (const Ref<Object>& object : m_SetObjOff) object->SetActive(false);
    // Runs second, so an object in both lists ends up on.
    for (const Ref<Object>& object : m_SetObjOn) object->SetActive(true);
    GetObject().SetActive(false);
}

void Telescope::Describe(Class<Telescope, Component>& c) {
    c.Field("MaxX", &Telescope::MaxX)
        .Field("MinX", &Telescope::MinX)
        .Field("MaxY", &Telescope::MaxY)
        .Field("MinY", &Telescope::MinY)
        .Field("m_MoveDis", &Telescope::m_MoveDis)
        .Field("m_PanDis", &Telescope::m_PanDis)
        .Method("Btn_Pan", &Telescope::Btn_Pan);
}

void Telescope::OnDrag(const PointerEvent& event) {
    constexpr float kShortestDrag = 0.00001f;
    // A drag of no length has no direction, and normalizing it would give a position that is not a
    // number.
    if (glm::length(event.delta) < kShortestDrag) return;
    const Vec2 to = m_MoveTrans->AnchoredPosition() + glm::normalize(event.delta) * m_MoveDis;
    // A step that would leave the bounds on either axis is dropped whole, not shortened. With MaxX
    // 100 and a step of 10, a view at 95 cannot move right.
    if (MinX < to.x && to.x < MaxX && MinY < to.y && to.y < MaxY) m_MoveTrans->SetAnchoredPosition(to);
}

void Telescope::Btn_Pan(int direction) {
    constexpr float kPanTime = 0.3f;
    // The drag keeps strictly inside the bounds, so the buttons stop one drag step short of them too: a drag can
    // then still move the view from wherever a button left it.
    SoundManager::PlayBtnClick();
    const float x = m_MoveTrans->AnchoredPosition().x - static_cast<float>(direction) * m_PanDis;
    Tweens::Kill(m_MoveTrans);
    // With bounds of -300 and 300 and a drag step of 10, the view stops at -290 or 290. The bounds
    // must lie at least two drag steps apart, as std::clamp needs its lower limit not to exceed
    // the upper.
    Tweens::MoveAnchoredX(m_MoveTrans, std::clamp(x, MinX + m_MoveDis, MaxX - m_MoveDis), kPanTime);
}

}  // namespace Quenby
