/*
 * Steers the ground floor's rooms, above all the order of first-time events. The corridor gives
 * its mail and then teaches about it, and the stairs play their entry before the room opens and
 * send a chat once the opening talk is over. The radio room asks for a chat that is still due, and
 * the yard keeps its light and a second touch canvas in step with its state.
 */
#include "chapters/m1/rooms/GroundFloorRooms.h"

#include "chapters/m1/operations/GroundFloorPops.h"
#include "chapters/shared/FirstVisit.h"
#include "engine/ui/CanvasGroup.h"
#include "game/effects/PostprocessComponents.h"
#include "game/hud/Window_Main.h"
#include "game/operations/OperationBase.h"
#include "phone/guide/M1Guide.h"

namespace Quenby {

void M1_1_MainPanel::Describe(Class<M1_1_MainPanel, MPanelBase>& c) {
    c.Field("m_M1Guide", &M1_1_MainPanel::m_M1Guide).Field("m_MailName", &M1_1_MainPanel::m_MailName, Names::Mail);
}

void M1_1_MainPanel::ChatEnd() {
    MPanelBase::ChatEnd();
    GiveMailOnce(m_MailName);
    const Action startChecking{this, [this] { AddCoroutine(M1Guide::kRoutineName, m_M1Guide->GuideCheck()); }};
    const GuideData& aboutMail = m_M1Guide->m_PhoneMailGuids;
    // GuideCheck() starts at once if the mail guide is finished and otherwise waits for its end,
    // so the two do not run over each other.
    aboutMail.IsFinished() ? startChecking() : m_M1Guide->StartGuide(aboutMail, startChecking);
}

void M1_2_StairwayPanel::Describe(Class<M1_2_StairwayPanel, MPanelBase>& c) {
    c.Field("m_PhoneChatID", &M1_2_StairwayPanel::m_PhoneChatID, Names::PhoneChat)
        .Field("m_FirstEnter", &M1_2_StairwayPanel::m_FirstEnter);
}

void M1_2_StairwayPanel::Open() {
    constexpr float kPause = 0.05f;
    // The base Open() may come only after the entry operation, so the object has to be active
    // before that.
    GetObject().SetActive(true);
    SetCanTouch(false);
    if (IsDo(m_FirstEnter->m_OperationName)) return MPanelBase::Open();

    // The bag stays shut through the entry and the pause after it; openRoom gives it back once the
    // room is open.
    Bag()->SetTakesInput(false);
    const auto openRoom = [this] {
        MPanelBase::Open();
        Bag()->SetTakesInput(true);
    };
    m_FirstEnter->CompleteTween({this, [this, openRoom] { After(kPause, openRoom); }});
}

void M1_2_StairwayPanel::ChatEnd() {
    // Asked before the base ChatEnd(), so that nothing done there can change the answer.
    if (IsFirstVisit(*this)) GiveFirstChat();
    MPanelBase::ChatEnd();
}

void M1_2_StairwayPanel::GiveFirstChat() {
    PlayEffectIfSet("sound_157");
    const Ref<M1Guide> tutorial = M1Guide::Instance();
    // A player who has finished the chat guide gets the chat alone. For anyone else the chat is
    // handed over first, so that it is there when the guide about it starts.
    const bool knowsChats = tutorial->m_PhoneChatGuids.IsFinished();
    Bag()->GetPhoneChat(m_PhoneChatID, true, {}, knowsChats);
    if (!knowsChats) tutorial->StartGuide(tutorial->m_PhoneChatGuids, {this, &M1_2_StairwayPanel::TeachReplying});
}

void M1_2_StairwayPanel::TeachReplying() {
    constexpr float kReadingTime = 3;
    // The UI is shut for three seconds of reading and opened again just before the second guide,
    // which may need taps.
    SetCanUITouch(false);
    After(kReadingTime, [] {
        SetCanUITouch(true);
        M1Guide::Instance()->StartGuide(M1Guide::Instance()->m_PhoneChatGuids2);
    });
}

Routine M1_2_StairwayPanel::DelayFrameStart(int frames, Action action) {
    co_await NextFrame{};
    action();
}

void M1_4_Panel::Describe(Class<M1_4_Panel, MPanelBase>& c) { c.Field("m_PhoneEvent", &M1_4_Panel::m_PhoneEvent); }

void M1_4_Panel::Open() {
    MPanelBase::Open();
    // Later entries bring nothing new, since the check stops once its m_OpName key is done.
    m_PhoneEvent->PhoneReceiveCheck();
}

void M1_5_GazeboPanel::Describe(Class<M1_5_GazeboPanel, MPanelBase>& c) {
    c.Field("m_Postprocess", &M1_5_GazeboPanel::m_Postprocess)
        .Field("m_Material", &M1_5_GazeboPanel::m_Material)
        .Field("m_PreOp", &M1_5_GazeboPanel::m_PreOp)
        .Field("m_Touch2", &M1_5_GazeboPanel::m_Touch2)
        .Method("ChangePostprocess", &M1_5_GazeboPanel::ChangePostprocess);
}

void M1_5_GazeboPanel::SwitchTouch(bool value) {
    constexpr float kOffDelay = 0.3f;
    MPanelBase::SwitchTouch(value);
    // Touch that comes back within the delay must stay on.
    m_Touch2Off.Cancel();
    if (value) return m_Touch2->SetEnabled(true);
    m_Touch2Off = After(kOffDelay, [this] { m_Touch2->SetEnabled(false); });
}

void M1_5_GazeboPanel::Open() {
    // Set before the base Open(), so that the room already opens with the changed light.
    if (IsDo(m_PreOp)) m_Postprocess->m_Material = m_Material;
    MPanelBase::Open();
}

void M1_5_GazeboPanel::ChangePostprocess() {
    m_Postprocess->m_Material = m_Material;
    // The field above serves later openings; the room on show needs the manager to change its
    // picture now.
    PostprocessMgr::Instance().ChangeMainPostMaterial(m_Material);
}

}  // namespace Quenby
