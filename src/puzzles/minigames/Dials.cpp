/*
 * Adds conditions, sounds and an opening animation to rotating dial locks. The basement box turns
 * a dial and judges when the turn is over, the free rings compare their leads instead of fixed
 * positions, and the television ignores its dials until its keys are done. Once solved, the
 * television plays a curve into its material and gives the rewards when the curve ends.
 */
#include "puzzles/minigames/Dials.h"

#include "engine/time/Time.h"
#include "game/ui/OwnMaterial.h"

namespace Quenby {

void M2_BasementBox::Describe(Class<M2_BasementBox, LockRotateBase>& c) {
    c.Field("m_PreOps", &M2_BasementBox::m_PreOps).Field("m_TipChat", &M2_BasementBox::m_TipChat, Names::Paragraph);
}

void M2_BasementBox::Btn_TriggerClick(int dial) {
    constexpr float kTurnTime = 0.15f;
    if (!AllDone(m_PreOps)) return StartChatIfSet(m_TipChat);
    PlayStepSound();
    Advance(dial);
    TurnDial(dial, 1, kTurnTime);
    // The entry has already advanced, but the check waits out the 0.15 seconds of the turn, so the
    // lock cannot open with the dial halfway.
    BlockFor(kTurnTime, Blocker::UI, {this, &M2_BasementBox::CheckVictory});
}

void M2_BasementBox::CheckVictory() {
    constexpr float kPause = 0.5f;
    if (IsRight()) OpenAfter(kPause, Blocker::UI);
}

void LockRotateFree::Describe(Class<LockRotateFree, LockRotateWait>& c) {
    c.Field("m_TriggerName", &LockRotateFree::m_TriggerName, Names::Sound);
}

void LockRotateFree::Btn_TriggerClick(int ring) {
    LockRotateWait::Btn_TriggerClick(ring);
    // Rings at 1, 2, 3 with keys 6, 7, 0 are right, as each is 3 steps of 8 ahead of its key.
    LogInfo("{},{},{}", m_MyKey[0], m_MyKey[1], m_MyKey[2]);
}

void TVGame::Describe(Class<TVGame, LockRotateBase>& c) {
    c.Field("m_PreOp", &TVGame::m_PreOp)
        .Field("m_Curve", &TVGame::m_Curve)
        .Field("m_Img", &TVGame::m_Img)
        .Field("m_Spr", &TVGame::m_Spr)
        .Field("m_EndChatID", &TVGame::m_EndChatID, Names::Paragraph);
}

void TVGame::Prepare() {
    LockRotateBase::Prepare();
    if (!m_Img->GetMaterial()) Fail("the screen of {} needs a material", Label());
    // Prepare must run before ShowTuning is used, which writes to m_Mat; m_AnimTime is taken here
    // for the same users.
    m_Mat = OwnMaterial(*m_Img);
    m_AnimTime = m_Curve.EndTime();
}

void TVGame::OpenInit() {
    LockRotateBase::OpenInit();
    m_Img->SetSprite(m_Spr);
    // A lock found solved jumps to the end of the curve, the same value on which the animation
    // stops.
    ShowTuning(m_AnimTime);
}

void TVGame::Btn_TriggerClick(int dial) {
    if (AllDone(m_PreOp)) LockRotateBase::Btn_TriggerClick(dial);
}

void TVGame::PlayOpening() {
    m_Img->SetSprite(m_Spr);
    SusceeAnim().Start(*this);
    BlockFor(m_AnimTime, Blocker::UI, {this, [this] {
                                           GiveRewards();
                                           StartChatIfSet(m_EndChatID);
                                       }});
}

Routine TVGame::SusceeAnim() {
    for (float seconds = 0; seconds < m_AnimTime; seconds += Time::Delta()) {
        ShowTuning(seconds);
        co_await NextFrame{};
    }
    // Frames rarely land on the end: with a length of 1 and frames of 0.4, the loop shows 0, 0.4
    // and 0.8, and this line adds 1.
    ShowTuning(m_AnimTime);
}

}  // namespace Quenby
