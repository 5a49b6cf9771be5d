/*
 * Traces a beam past the mirrors as they stand, draws it, and moves the mirrors by drag and drop.
 * A drop places the mirror and raises an event, on which the game clears the old beam and signal
 * points and traces anew. The restart button raises the other event, which sends the mirrors home
 * before the next trace. The two classes know each other just through these events, and listen
 * while enabled. A beam that reaches the ruby opens the lock after a pause.
 */
#include "puzzles/minigames/LaserGame.h"

#include "core/lib/Extension.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kStartDelay = 0.8f;
constexpr float kPause = 1;
constexpr float kEndlessLength = 1000;
constexpr float kPulseScale = 1.3f, kPulseTime = 0.25f;
/// How far from its parent's pivot the white marker follows the pointer.
constexpr Vec2 kMarkerReach{250, 240};

// The game raises reset and listens to dropped; the mirrors do the reverse.
struct SharedEvents {
    Event<> reset, dropped;
};

void ShowMarker(CanvasGroup& marker, const Object& at) {
    marker.SetAlpha(1);
    marker.GetObject().SetPosition(at.Position());
}

}  // namespace

void LaserGame::Describe(Class<LaserGame, LockBase>& c) {
    c.Field("m_StartPoint", &LaserGame::m_StartPoint)
        .Field("m_Dir", &LaserGame::m_Dir)
        .Field("m_SignalPoints", &LaserGame::m_SignalPoints)
        .Field("m_PointSprites", &LaserGame::m_PointSprites)
        .Field("m_Lights", &LaserGame::m_Lights)
        .Field("m_LightBlock", &LaserGame::m_LightBlock)
        .Field("m_SetRuby", &LaserGame::m_SetRuby)
        .Field("m_DefalutLength", &LaserGame::m_DefalutLength)
        .Method("Btn_StartGame", &LaserGame::Btn_StartGame)
        .Method("Btn_ReStart", &LaserGame::Btn_ReStart);
}

Event<>& LaserGame::m_onReset() { return PerWorld<SharedEvents>().reset; }

void LaserGame::CloseInit() {
    LockBase::CloseInit();
    // Ray hits name colliders, so the trace can recognise the barrier by its collider alone.
    m_LightBlockColl = m_LightBlock->Get<Collider>();
}

void LaserGame::OnEnable() {
    LaserBox::m_ReStart().AddListener({this, &LaserGame::ReEmittingLight});
    // The debt is cleared as it is read, so one missed beam is made up for once.
    if (std::exchange(m_IsBeamOwed, false)) Btn_StartGame();
}

void LaserGame::DisEnable() { LaserBox::m_ReStart().RemoveListeners(this); }

void LaserGame::Start() {
    // Without an m_SetRuby there is nothing to wait for, and the beam comes on at the start.
    if (!AcceptsInput() || (m_SetRuby && !IsDo(m_SetRuby->m_OperationName))) return;
    ResetAllLight();
    Btn_StartGame();
}

void LaserGame::Btn_StartGame() { After(kStartDelay, &LaserGame::ReEmittingLight); }

void LaserGame::Btn_ReStart() {
    // The mirrors have to be back in place before the trace below casts rays at them.
    m_onReset().Invoke();
    ReEmittingLight();
}

void LaserGame::ReEmittingLight() {
    if (!AcceptsInput()) return;
    // Set anew on each accepted call: a call while disabled leaves a debt for OnEnable, and one
    // that goes through clears it.
    m_IsBeamOwed = !IsActiveAndEnabled();
    if (m_IsBeamOwed) return;
    ResetAllLight();
    ResetAllSignalPoint();
    StartGame();
}

Laser::Course LaserGame::Course() const {
    // The number of pictures caps the segments, so StartGame can index m_Lights by segment.
    Laser::Course course{m_StartPoint->Position(), m_Dir, m_Lights.Count(), {}, m_LightBlockColl};
    for (const Ref<Image>& point : m_SignalPoints) course.signalPoints.push_back(point->Get<Collider>());
    return course;
}

void LaserGame::StartGame() {
    // An earlier beam may have switched the barrier's collider off, and the trace must meet it to
    // decide whether this beam may pass.
    ShowBlock();
    const Laser::Course course = Course();
    const Laser::Beam beam =
        Laser::Trace(course, [](Vec2 origin, Vec2 direction) { return Physics::RaycastAll(origin, direction); });

    for (int i = 0; i < beam.segments.Count(); ++i) ShowLight(*m_Lights[i], beam.segments[i]);
    for (const Ref<Image>& point : m_SignalPoints) {
        if (beam.litPoints.Contains(point->Get<Collider>())) ShowPoint(*point, true);
    }
    // Follows the trace, which has already let the beam through by rule; this makes the scene
    // agree. The barrier falls even if the beam, having lit every point, ends elsewhere.
    if (course.IsAllLit(beam)) HideBlock();
    if (beam.reachesRuby) OpenAfter(kPause);
}

void LaserGame::ShowLight(Image& light, const Laser::Segment& segment) const {
    Object& picture = light.GetObject();
    picture.SetPosition(segment.start);
    picture.SetWorldAngle(AngleOf(segment.direction));
    // Sizes are in the picture's own units, so the world end is taken into its space, where x runs
    // along the beam. At a total scale of 0.5, a stretch of 3 world units gives a length of 6.
    // Position and angle must be set first, as the conversion uses them.
    const float length = segment.end ? picture.LocalToWorld().Inverse().Point(*segment.end).x : kEndlessLength;
    picture.SetSize({length, picture.Size().y});
    light.SetFillAmount(1);
}

void LaserGame::ShowPoint(Image& point, bool isLit) const {
    point.SetSprite(m_PointSprites[isLit]);
    point.SetNativeSize();
    // Its collider swells with it, and the next beam must find it at rest.
    Object& picture = point.GetObject();
    Tweens::Kill(picture);
    picture.SetScale(1);
    // Two loops there and back: up to 1.3 and down to 1 again, in 0.25 seconds each way.
    if (isLit) Tweens::Scale(picture, kPulseScale, kPulseTime).SetLoops(2, LoopType::Yoyo);
}

void LaserGame::SetBarrier(bool stands) const {
    stands ? Extension::Visiable(m_LightBlock) : Extension::InVisiable(m_LightBlock);
    m_LightBlockColl->SetEnabled(stands);
}

void LaserGame::ResetAllLight() const {
    for (const Ref<Image>& light : m_Lights) light->SetFillAmount(0);
}

void LaserGame::ResetAllSignalPoint() const {
    for (const Ref<Image>& point : m_SignalPoints) ShowPoint(*point, false);
}

void LaserBox::Describe(Class<LaserBox, Component>& c) {
    c.Field("m_WhiteBox", &LaserBox::m_WhiteBox)
        .Field("m_RedBox", &LaserBox::m_RedBox)
        .Field("m_BlueBox", &LaserBox::m_BlueBox);
}

Event<>& LaserBox::m_ReStart() { return PerWorld<SharedEvents>().dropped; }

void LaserBox::Init() {
    m_Image = Get<Image>();
    m_StartPos = GetObject().AnchoredPosition();
}

void LaserBox::OnEnable() { LaserGame::m_onReset().AddListener({this, &LaserBox::ResetBox}); }

void LaserBox::OnDisable() {
    LaserGame::m_onReset().RemoveListeners(this);
    // A drag cut short here counts as no drop: the mirror stays where it was and no new beam is
    // asked for.
    if (m_IsHeld) LetGo();
}

void LaserBox::OnBeginDrag(const PointerEvent& event) {
    m_IsHeld = true;
    ShowMarker(*m_WhiteBox, GetObject());
    ShowMarker(*m_RedBox, GetObject());
    // The mirror stays under the pointer as the drag sets out, and would be reported as hovered in
    // place of the cell beneath it.
    m_Image->SetRaycastTarget(false);
}

void LaserBox::OnDrag(const PointerEvent& event) {
    Object& follower = m_WhiteBox->GetObject();
    // Each axis is limited by itself: a pointer at (300, -100) puts the marker at (250, -100).
    follower.SetLocalPosition(
        glm::clamp(follower.Parent()->ScreenToLocal(event.position), -kMarkerReach, kMarkerReach));
    // Moving off the cells does not clear m_Drop, so the mirror falls into the last cell passed,
    // where the blue marker still stands.
    if (event.hovered && Laser::IsCell(*event.hovered)) {
        m_Drop = event.hovered;
        ShowMarker(*m_BlueBox, *m_Drop);
    }
}

void LaserBox::OnEndDrag(const PointerEvent& event) {
    LetGo();
    if (!m_Drop) return;
    // Moved before the event is raised, since the listener traces from the new place.
    GetObject().SetPosition(m_Drop->Position());
    m_ReStart().Invoke();
}

void LaserBox::LetGo() {
    m_IsHeld = false;
    if (m_Image) m_Image->SetRaycastTarget(true);
    ResetColorBox();
}

void LaserBox::ResetColorBox() {
    for (const Ref<CanvasGroup>& marker : {m_WhiteBox, m_RedBox, m_BlueBox}) {
        if (marker) marker->SetAlpha(0);
    }
}

void LaserBox::ResetBox() { GetObject().SetAnchoredPosition(m_StartPos); }

}  // namespace Quenby
