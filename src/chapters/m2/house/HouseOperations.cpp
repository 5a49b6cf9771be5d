/*
 * Runs the generator's starter, the main switch and the bookseller. Each first checks what must be
 * done beforehand, and answers with a tip, a sound or a chat when something is lacking. The
 * starter works in two halves: a tap swings the rod, and OnRodBack decides whether the engine
 * catches, completes m_SucceedOp and later starts the basement's loop. Touch is blocked during the
 * swing, the engine's start and the switch's warning, and a later callback gives it back.
 */
#include "chapters/m2/house/HouseOperations.h"

#include "chapters/m2/house/HouseRooms.h"
#include "engine/scene/UnderWay.h"
#include "engine/tween/Tweens.h"

namespace Quenby {
namespace {

constexpr float kEngineStartTime = 3;
constexpr float kErrorGrowTime = 0.2f, kErrorTime = 1;

}  // namespace

void StartGeneratorOp::Describe(Class<StartGeneratorOp, OperationItem>& c) {
    c.Field("m_NeedOp", &StartGeneratorOp::m_NeedOp)
        .Field("m_TipId", &StartGeneratorOp::m_TipId, Names::Text)
        .Field("m_NeedGasoline", &StartGeneratorOp::m_NeedGasoline)
        .Field("m_TipId2", &StartGeneratorOp::m_TipId2, Names::Text)
        .Field("m_PullRod", &StartGeneratorOp::m_PullRod)
        .Field("m_angle", &StartGeneratorOp::m_angle)
        .Field("m_pulltime", &StartGeneratorOp::m_pulltime)
        .Field("m_SucceedOp", &StartGeneratorOp::m_SucceedOp)
        .Field("m_Basement", &StartGeneratorOp::m_Basement)
        .Field("m_PullRodSound", &StartGeneratorOp::m_PullRodSound, Names::Sound)
        .Field("m_GeneratorStartSound", &StartGeneratorOp::m_GeneratorStartSound, Names::Sound);
}

void StartGeneratorOp::Init() {
    // Built once and kept, with auto-kill off, so that each pull can restart the same sequence.
    if (!m_seq) {
        m_seq = Tweens::NewSequence(this).SetAutoKill(false).Pause();
        m_seq.Append(Tweens::Rotate(m_PullRod, m_angle, m_pulltime).SetEase(Ease::OutSine))
            .Append(Tweens::Rotate(m_PullRod, 0.f, m_pulltime).SetEase(Ease::InSine))
            .OnComplete({this, &StartGeneratorOp::OnRodBack});
    }
    OperationItem::Init();
}

void StartGeneratorOp::OnPointerClick(const PointerEvent& event) {
    // Once the engine's operation is done, taps do nothing. After that the first lack decides the
    // answer: m_TipId for the keys, a sound for the item.
    if (m_SucceedOp && m_SucceedOp->m_Value() > 0) return;
    if (!AllDone(m_NeedOp)) return ShowTopIfSet(m_TipId);
    if (!IsItemSelect(true)) return PlayEffectIfSet(m_FailsoundName);
    PlayEffectIfSet(m_soundName);
    SetCanTouch(false);
    PlayEffectIfSet(m_PullRodSound);
    // The pull may start the engine, whose operation saves; a quit lets the rod come back first.
    UnderWay::End(m_UnderWay, false);
    if (m_SucceedOp) m_UnderWay = UnderWay::Begin(*this, m_SucceedOp->m_OperationName);
    m_seq.Restart();
}

void StartGeneratorOp::OnRodBack() {
    SetCanTouch(true);
    // From here the operation, if it starts, is listed on its own.
    UnderWay::End(m_UnderWay, false);
    // Checked only after the swing, so a pull without m_NeedGasoline still moves the rod before
    // the tip appears, and can be tried again.
    if (!IsDo(m_NeedGasoline)) return ShowTopIfSet(m_TipId2);
    if (!m_SucceedOp) return;
    SetCanUITouch(false);
    PlayEffectIfSet(m_GeneratorStartSound);
    m_SucceedOp->DoCompleteTween();
    // The room's loop begins 3 seconds after the start sound does, and UI touch stays blocked
    // until then.
    After(kEngineStartTime, [this] {
        SetCanUITouch(true);
        m_Basement->PlayGeneratorLoop();
    });
}

void M2LightCtr::Describe(Class<M2LightCtr, OperationBase>& c) {
    c.Field("m_PreOp", &M2LightCtr::m_PreOp)
        .Field("m_Error", &M2LightCtr::m_Error)
        .Field("m_ErrorSoundName", &M2LightCtr::m_ErrorSoundName, Names::Sound)
        .Field("m_SuccessSoundName", &M2LightCtr::m_SuccessSoundName, Names::Sound)
        .Field("m_FirstChat", &M2LightCtr::m_FirstChat, Names::Paragraph)
        .Field("m_FailTips", &M2LightCtr::m_FailTips, Names::Text)
        .Field("m_ren", &M2LightCtr::m_ren)
        .Field("m_img", &M2LightCtr::m_img)
        .Method("CheckSuccess", &M2LightCtr::CheckSuccess);
}

void M2LightCtr::CheckSuccess() {
    if (m_Value() > 0) return;
    if (!AllDone(m_PreOp)) return ShowError();
    PlayEffectIfSet(m_SuccessSoundName);
    DoCompleteTween();
}

// Lasts 1 second: the warning grows for 0.2 and stands for the other 0.8. It is then hidden and
// put back to scale 0, or the next one would have nothing to grow from.
void M2LightCtr::ShowError() {
    SetCanUITouch(false);
    m_Error->SetActive(true);
    Tweens::Scale(m_Error, 1.f, kErrorGrowTime);
    PlayEffectIfSet(m_ErrorSoundName);

    // Read once, so that one failure gives either the tip or the chat. The tip shows at once,
    // while the chat waits until the warning is gone and touch is back.
    const bool isFirst = !WasWatched(m_FirstChat);
    if (!isFirst) ShowTopIfSet(m_FailTips);
    After(kErrorTime, [this, isFirst] {
        m_Error->SetActive(false);
        m_Error->SetScale(0);
        SetCanUITouch(true);
        if (isFirst) StartChat(m_FirstChat);
    });
}

void M2_OldManOp::Describe(Class<M2_OldManOp, OperationBase>& c) {
    c.Field("m_Tasks", &M2_OldManOp::m_Tasks)
        .Field("m_soundName", &M2_OldManOp::m_soundName, Names::Sound)
        .Field("m_FailsoundName", &M2_OldManOp::m_FailsoundName, Names::Sound)
        .Field("m_FailChatID", &M2_OldManOp::m_FailChatID, Names::Paragraph)
        .Field("m_FailTopTips", &M2_OldManOp::m_FailTopTips, Names::Text);
}

void M2_OldManOp::OnPointerClick(const PointerEvent& event) {
    if (IgnoresTap()) return;
    // Only a value of exactly 1 counts as done here, not any above 0 as in the checks above. An
    // empty list passes.
    if (std::ranges::all_of(m_Tasks, [](const auto& task) { return task->m_Value() == 1; })) {
        PlayEffectIfSet(m_soundName);
        DoCompleteTween();
    } else {
        PlayEffectIfSet(m_FailsoundName);
        m_FailChatID.empty() ? ShowTopIfSet(m_FailTopTips) : StartChat(m_FailChatID);
    }
}

}  // namespace Quenby
