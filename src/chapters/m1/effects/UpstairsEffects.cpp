/*
 * Drives the upstairs lights, the falling drop, the burning rope and the lens. The repeating
 * effects are endless routines tied to their component being enabled; M1AnimCtr instead counts
 * down in Update, and DisRedRope runs once for each Fire. SoftBoxAnim shares its random order with
 * a lock, so what the lamps show is what the lock expects. The fading and burning effects and the
 * lens work by setting values on a material.
 */
#include "chapters/m1/effects/UpstairsEffects.h"

#include "chapters/m1/locks/LockClickImg.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {
namespace {

/// Fades the images and waits, which may be longer than the fade.
Routine FadeAndWait(Images images, float alpha, float fadeTime, float waitTime) {
    // The list is taken by value because the routine may outlive the temporary it was called with,
    // as in LightAnim.
    for (const Ref<Image>& image : images) Tweens::Fade(image, alpha, fadeTime);
    co_await Seconds{waitTime};
}

}  // namespace

void SoftBoxAnim::Describe(Class<SoftBoxAnim, GameBase>& c) {
    c.Field("LightImages", &SoftBoxAnim::LightImages)
        .Field("m_Bro", &SoftBoxAnim::m_Bro)
        .Field("LightTime", &SoftBoxAnim::LightTime);
}

void SoftBoxAnim::Init() {
    GameBase::Init();
    // Drawing until the pool is empty uses each lamp once, so the key is a shuffle: four lamps
    // might give 2, 0, 3, 1.
    m_KeyPool = CountUpTo(LightImages.Count());
    m_Key.clear();
    while (!m_KeyPool.empty()) m_Key.push_back(DrawFrom(m_KeyPool));
    // The lock must get the same order, so a change to m_Key after this has to reach it as well.
    m_Bro->m_Key = m_Key;
}

void SoftBoxAnim::OnEnable() {
    // Disabling can cut a blink short, so each showing starts from dark lamps.
    SetColorsNow(LightImages, kUnlit);
    StartRoutine(MainCtr());
}

Routine SoftBoxAnim::MainCtr() {
    for (;;) co_await MainAnim();
}

// All lamps blink together first to mark the start of the order. With four lamps and a LightTime
// of 0.3, a round takes 0.5 + 0.6 + 4 * 0.6 + 1.5 = 5 seconds.
Routine SoftBoxAnim::MainAnim() {
    constexpr float kPauseBefore = 0.5f, kPauseAfter = 1.5f;
    co_await Seconds{kPauseBefore};
    co_await Blink(LightImages);
    for (int place = 0; place < m_Key.Count(); ++place) co_await LightAnim(place);
    co_await Seconds{kPauseAfter};
}

Routine SoftBoxAnim::Blink(Images lights) {
    co_await FadeAndWait(lights, 1, LightTime, LightTime);
    co_await FadeAndWait(lights, 0, LightTime, LightTime);
}

Routine UltravioletRadiator::LightAnim1() {
    struct Beat {
        float alpha, fadeTime, waitTime;
    };
    // Each wait counts from the start of its fade and is the longer of the two. The last beat
    // fades in for 0.4 seconds and burns for another 3.6, and the next cycle begins with the tube
    // still lit.
    static constexpr Beat kCycle[] = {
        {1, 0.25f, 0.4f}, {0, 0.15f, 0.5f}, {1, 0.2f, 0.3f}, {0, 0.2f, 0.5f}, {1, 0.4f, 4}};
    for (;;) {
        for (const Beat& beat : kCycle) co_await FadeAndWait(m_Imgs, beat.alpha, beat.fadeTime, beat.waitTime);
    }
}

void FallAnim::Describe(Class<FallAnim, Component>& c) {
    c.Field("m_Trans", &FallAnim::m_Trans)
        .Field("StartPoint", &FallAnim::StartPoint)
        .Field("EndPoint", &FallAnim::EndPoint)
        .Field("LoopTime", &FallAnim::LoopTime);
}

// With a LoopTime of 2 the drop hangs for 0.6 seconds, falls for 0.4 and rests at EndPoint for 1
// before it jumps back. The fall needs to fit into 70% of LoopTime, so LoopTime should not be
// below about 0.58.
Routine FallAnim::Anim() {
    constexpr float kHangingShare = 0.3f, kFallTime = 0.4f;
    for (;;) {
        m_Trans->SetAnchoredPosition(StartPoint);
        co_await Seconds{kHangingShare * LoopTime};
        Tweens::MoveLocal(m_Trans, EndPoint, kFallTime);
        co_await Seconds{(1 - kHangingShare) * LoopTime};
    }
}

void M1AnimCtr::Describe(Class<M1AnimCtr, Component>& c) {
    c.Field("m_LightPara", &M1AnimCtr::m_LightPara)
        .Field("m_Image", &M1AnimCtr::m_Image)
        .Field("m_Material", &M1AnimCtr::m_Material)
        .Field("FadeTime", &M1AnimCtr::FadeTime)
        .Field("CurrentTime", &M1AnimCtr::CurrentTime)
        .Method("ShowDark", &M1AnimCtr::ShowDark);
}

void M1AnimCtr::ShowDark(float seconds) {
    for (const Ref<Image>& image : m_Image) image->SetMaterial(m_Material);
    // Both start equal, so the first Update shows the full m_LightPara.
    FadeTime = CurrentTime = seconds;
    SetEnabled(true);
}

void M1AnimCtr::Update() {
    if (CurrentTime <= 0) {
        LogInfo("------------------我来过--------------");
        SetEnabled(false);
    }
    // The light falls in proportion to the time left: with m_LightPara 1, FadeTime 2 and 0.5
    // seconds left it is 0.25. The pass that disables the component still gets here, and a
    // FadeTime of zero gives 0 instead of a division by zero.
    m_Material->SetFloat("_LightCompensation", FadeTime > 0 ? CurrentTime * m_LightPara / FadeTime : 0);
    LogInfo("{}", m_LightPara);
    CurrentTime -= Time::Delta();
}

void DisRedRope::Describe(Class<DisRedRope, Component>& c) {
    c.Field("m_StartValue", &DisRedRope::m_StartValue)
        .Field("m_EndValue", &DisRedRope::m_EndValue)
        .Field("m_Time", &DisRedRope::m_Time)
        .Method("Fire", &DisRedRope::Fire);
}

Routine DisRedRope::FireAnim() {
    for (float elapsed = 0; elapsed < m_Time;) {
        co_await EndOfFrame{};
        // Time is added before the value is written, so the last write reaches m_EndValue or goes
        // slightly past it. An m_Time of zero skips the loop and writes nothing.
        elapsed += Time::Delta();
        m_Material->SetFloat("_CutoffHeight", glm::mix(m_StartValue, m_EndValue, elapsed / m_Time));
    }
}

void Telescope2::Describe(Class<Telescope2, Component>& c) {
    c.Field("m_Mask", &Telescope2::m_Mask)
        .Field("MaxX", &Telescope2::MaxX)
        .Field("MinX", &Telescope2::MinX)
        .Field("MaxY", &Telescope2::MaxY)
        .Field("MinY", &Telescope2::MinY)
        .Field("m_Scope", &Telescope2::m_Scope);
}

void Telescope2::OnEnable() {
    m_Material = m_Mask->GetMaterial();
    m_MyTrans = GetObject();
    m_Parent = GetObject().Parent();
    // The rim goes back with the glass, or the two would be apart at a second look.
    MoveTo(Vec2(0));
}

void Telescope2::OnDrag(const PointerEvent& event) {
    // The parent's space is the one the lens's anchored position is measured in, so the two can be
    // compared.
    m_NowPos = m_Parent->ScreenToLocal(event.position);
    if (glm::distance(m_NowPos, m_MyTrans->AnchoredPosition()) > m_Scope) return;
    // Unlike Telescope, this stops the lens at the edge: with MaxX 200, a pointer at 230 puts it
    // at 200.
    MoveTo(glm::clamp(m_NowPos, Vec2(MinX, MinY), Vec2(MaxX, MaxY)));
}

// The shader's centre and the rim must move together, so every move goes through here.
void Telescope2::MoveTo(Vec2 position) {
    m_Material->SetVector("_Center", {position, 0, 0});
    m_MyTrans->SetAnchoredPosition(position);
}

}  // namespace Quenby
