/*
 * Runs a puzzle in which sliders set the saturation and blur of a picture. A drag moves the
 * handle, turns its height into a value and announces it through m_Change; the game stores it and
 * writes both values to the material. Letting go calls CheckVictory, which opens the lock after a
 * pause if both values are close enough. An opened lock shows the exact answer, whatever values
 * were accepted. A knob that works by angle shares the same base.
 */
#include "puzzles/minigames/CameraGame.h"

#include "core/audio/SoundManager.h"
#include "core/lib/EngineExtensions.h"
#include "game/ui/OwnMaterial.h"

namespace Quenby {
namespace {

constexpr float kPause = 0.5f;
constexpr float kKnobOpacity = 0.5f;

}  // namespace

void CameraGame::Describe(Class<CameraGame, LockBase>& c) {
    c.Field("m_SaturationTrigger", &CameraGame::m_SaturationTrigger)
        .Field("m_BlurTrigger", &CameraGame::m_BlurTrigger)
        .Field("m_Img", &CameraGame::m_Img)
        .Field("m_Img2", &CameraGame::m_Img2)
        .Field("m_InitSaturation", &CameraGame::m_InitSaturation)
        .Field("m_InitBlur", &CameraGame::m_InitBlur)
        .Field("m_SaturationKey", &CameraGame::m_SaturationKey)
        .Field("m_BlurKey", &CameraGame::m_BlurKey)
        .Field("m_BlurErrorRange", &CameraGame::m_BlurErrorRange)
        .Field("m_SaturationErrorRange", &CameraGame::m_SaturationErrorRange)
        .Field("m_SaturationKeyTime", &CameraGame::m_SaturationKeyTime)
        .Field("m_BlurKeyTime", &CameraGame::m_BlurKeyTime)
        .Field("m_ClampSatura", &CameraGame::m_ClampSatura)
        .Field("m_ClampBlur", &CameraGame::m_ClampBlur)
        .Field("m_EndChatID", &CameraGame::m_EndChatID, Names::Paragraph)
        .Method("ChangeSaturation", &CameraGame::ChangeSaturation)
        .Method("ChangeBlur", &CameraGame::ChangeBlur)
        .Method("ReStart", &CameraGame::ReStart)
        .Method("Btn_ReStart", &CameraGame::Btn_ReStart);
}

CameraGameDrag2& CameraGame::SaturationSlider() const { return *m_SaturationTrigger->Get<CameraGameDrag2>(); }
CameraGameDrag2& CameraGame::BlurSlider() const { return *m_BlurTrigger->Get<CameraGameDrag2>(); }

void CameraGame::PrepareParts() {
    if (!m_Img->GetMaterial()) Fail("the picture of {} needs a material", Label());
    m_Mat = OwnMaterial(*m_Img);
    // The second picture takes the same material, so one write in RefreMat changes both.
    if (m_Img2) m_Img2->SetMaterial(m_Mat);
    // Before they wake, so that waking does not move them again.
    SaturationSlider().Init();
    BlurSlider().Init();
}

void CameraGame::CloseInit() {
    PrepareParts();
    SaturationSlider().keyValue = m_SaturationKey;
    SaturationSlider().m_Change.AddListener({this, &CameraGame::ChangeSaturation});
    BlurSlider().keyValue = m_BlurKey;
    BlurSlider().m_Change.AddListener({this, &CameraGame::ChangeBlur});
    SetValues(m_InitSaturation, m_InitBlur);
    // PrepareParts has already put the handles at the top, so these are the positions that ReStart
    // returns to, not those in the template.
    m_SaturationInitPos = m_SaturationTrigger->GetObject().AnchoredPosition();
    m_BlurInitPos = m_BlurTrigger->GetObject().AnchoredPosition();
}

void CameraGame::OpenInit() {
    // Needed before ShowAnswer, which writes to m_Mat and moves the handles. No listeners are
    // added here, since the answer is set directly.
    PrepareParts();
    ShowAnswer();
    LockBase::OpenInit();
}

void CameraGame::SetValues(float saturation, float blur) {
    // Each slider knows one value only, so ChangeSaturation and ChangeBlur pass the other one on
    // as it is.
    m_Saturation = saturation;
    m_Blur = blur;
    RefreMat();
}

void CameraGame::RefreMat() const {
    m_Mat->SetFloat("_Saturation", m_Saturation);
    m_Mat->SetFloat("_BlurRadius", m_Blur);
}

void CameraGame::ShowAnswer() {
    ReleaseHandles();
    SaturationSlider().DragCompleted(m_SaturationKeyTime);
    BlurSlider().DragCompleted(m_BlurKeyTime);
    // DragCompleted announces nothing, so the values are set by hand. The handles' resting places
    // come from separate fields, and nothing here makes them agree with the keys.
    SetValues(m_SaturationKey, m_BlurKey);
}

void CameraGame::CheckVictory() {
    LogInfo("检查 Sa{}  b{}", m_Saturation, m_Blur);
    const bool isTrue = m_Saturation >= m_SaturationErrorRange.x && m_Saturation <= m_SaturationErrorRange.y;
    // Blur is judged by its distance from the key, saturation by fixed limits, all ends included.
    // With a blur key of 2 and a range of 0.5, 1.5 to 2.5 will do.
    const bool isSharp = std::abs(m_Blur - m_BlurKey) <= m_BlurErrorRange;
    if (!isTrue || !isSharp) return;
    // Done before the pause, so that a new drag cannot change the accepted values while the lock
    // waits to open.
    ReleaseHandles();
    OpenAfter(kPause, Blocker::UI);
}

void CameraGame::PlayOpening() {
    GiveRewards();
    ShowAnswer();
    StartChatIfSet(m_EndChatID);
}

void CameraGame::ReStart() {
    if (!AcceptsInput()) return;
    // Moving the handles below does not invoke m_Change, so the picture has to be reset
    // separately.
    SetValues(m_InitSaturation, m_InitBlur);
    m_SaturationTrigger->GetObject().SetAnchoredPosition(m_SaturationInitPos);
    m_BlurTrigger->GetObject().SetAnchoredPosition(m_BlurInitPos);
}

void CameraGame::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void CameraControl::Describe(Class<CameraControl, DragBase>& c) {
    c.Field("m_Game", &CameraControl::m_Game).Field("m_Change", &CameraControl::m_Change);
}

void CameraControl::Init() {
    DragBase::Init();
    // A game named by the template wins. One of the two must be found, because OnEndDrag uses
    // m_Game without a check.
    if (!m_Game) m_Game = GetObject().GetInParent<CameraGame>();
}

void CameraGameDrag2::Describe(Class<CameraGameDrag2, CameraControl>& c) {
    c.Field("m_MoveRange", &CameraGameDrag2::m_MoveRange)
        .Field("m_ValueRange", &CameraGameDrag2::m_ValueRange)
        .Field("m_MainRectTrans", &CameraGameDrag2::m_MainRectTrans)
        .Field("m_MainMoveRange", &CameraGameDrag2::m_MainMoveRange)
        .Field("m_Curve", &CameraGameDrag2::m_Curve)
        .Field("m_PreOp", &CameraGameDrag2::m_PreOp);
}

void CameraGameDrag2::Init() {
    CameraControl::Init();
    // Starts at the top without announcing it, so the game's own initial values hold until the
    // first drag.
    SetAnchoredPositionY(*m_trans, m_MoveRange.y);
    m_Value = m_ValueRange.y;
}

float CameraGameDrag2::ValueAt(float fraction) const {
    // Without a curve, a value range of 0 to 2 gives 0.5 at a quarter of the way. With one, the
    // curve's result is used as it is and the value range plays no part.
    return m_Curve.IsEmpty() ? remap(fraction, 0, 1, m_ValueRange.x, m_ValueRange.y) : GetValueFCurve(fraction);
}

void CameraGameDrag2::OnDrag(const PointerEvent& event) {
    // Checked on every move, so the handle stays put until the key is done and then follows at
    // once.
    if (!m_PreOp.empty() && !GameBase::IsDo(m_PreOp)) return;
    // For a range of -100 to 100, a pointer at 50 gives 0.75, and one at 130 gives 1.15, which is
    // cut to 1. The two ends must differ, as their distance is the divisor.
    const float fraction = glm::clamp(Get01Value(PointerInParent(event).y, m_MoveRange.x, m_MoveRange.y), 0.f, 1.f);
    DragCompleted(fraction);
    m_Value = ValueAt(fraction);
    m_Change.Invoke(m_Value);
}

void CameraGameDrag2::DragCompleted(float fraction) {
    SetAnchoredPositionY(*m_trans, HeightAt(fraction));
    // The companion gets the same fraction of its own range, so the two arrive at their ends
    // together.
    if (m_MainRectTrans) {
        SetAnchoredPositionY(*m_MainRectTrans, glm::mix(m_MainMoveRange.x, m_MainMoveRange.y, fraction));
    }
}

void CameraGameDrag::Describe(Class<CameraGameDrag, CameraControl>& c) {
    c.Field("m_Range", &CameraGameDrag::m_Range)
        .Field("m_Origin", &CameraGameDrag::m_Origin)
        .Field("m_StandardAngle", &CameraGameDrag::m_StandardAngle);
}

void CameraGameDrag::Init() {
    CameraControl::Init();
    Get<Image>()->SetAlphaHitThreshold(kKnobOpacity);
}

void CameraGameDrag::OnDrag(const PointerEvent& event) {
    const float angle = AngleToPointer(event);
    // Takes the turn since the last event and stores the new angle in one go. OnBeginDrag sets the
    // first angle, so the knob does not jump to the pointer when it is grabbed.
    const float delta = angle - std::exchange(m_LastAngle, angle);
    LogInfo("deltaAngle : {}", delta);
    m_trans->Rotate(delta);
    // The value comes from the knob's whole angle, not from the step: with a range of 0 to 1, 90
    // degrees give 0.25.
    m_Value = remap(m_trans->Angle(), 0, 360, m_Range.x, m_Range.y);
    m_Change.Invoke(m_Value);
}

}  // namespace Quenby
