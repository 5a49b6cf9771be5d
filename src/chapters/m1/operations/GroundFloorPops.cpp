/*
 * Holds the ground floor's close-ups, whose opening and closing drive saved keys. The keys decide
 * what a close-up shows or delivers next, and they keep one-time events such as the phone chat and
 * the clue board's tutorial from coming twice. Closing is where the telephone's wire and the
 * photograph do their work, after the base class has closed them.
 */
#include "chapters/m1/operations/GroundFloorPops.h"

#include "core/save/GameDataManager.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PopMgr.h"
#include "phone/guide/M1Guide.h"

namespace Quenby {
namespace {

// Tests each link before following it, so a chapter that is unset or has no current panel counts
// as not showing.
bool IsChapterShowing() {
    const Ref<MissionBase>& chapter = MissionManager::Instance().m_MissionNow;
    return chapter && chapter->IsActiveAndEnabled() && chapter->m_CurrentPanel && chapter->m_CurrentPanel->IsOpen;
}

}  // namespace

void TablePop::OpenStartChat() { ShowChat(m_OpenChatID.front(), {this, &TablePop::ChatEnd}); }

void TablePop::ChatEnd() {
    M1Guide& tutorial = *M1Guide::Instance();
    if (tutorial.m_ClueGuids.IsFinished()) return;
    tutorial.StartGuide(tutorial.m_ClueGuids);
    // Saved as soon as the guide starts, not when it ends.
    GameDataManager::SaveSetting(tutorial.m_ClueGuids.OperationName, "1");
}

void RadioPop::Describe(Class<RadioPop, PopBase>& c) {
    c.Field("m_AllowLeave", &RadioPop::m_AllowLeave).Method("SetAllowLeave", &RadioPop::SetAllowLeave);
}

void RadioPop::Btn_Close() {
    // While leaving is not allowed the button does nothing; Close() itself is not held back.
    if (m_AllowLeave) PopBase::Btn_Close();
}

void ElinePop::Describe(Class<ElinePop, PopBase>& c) {
    c.Field("m_NeedOp", &ElinePop::m_NeedOp)
        .Field("m_OpName", &ElinePop::m_OpName)
        .Field("m_PhoneChatID", &ElinePop::m_PhoneChatID, Names::PhoneChat)
        .Field("m_RemindID", &ElinePop::m_RemindID, Names::Paragraph)
        .Method("PhoneReceiveCheck", &ElinePop::PhoneReceiveCheck);
}

void ElinePop::Close() {
    // Close-ups are also closed while their chapter is set up or taken down, when the phone is not this chapter's.
    const bool isPlayerLeaving = IsActiveAndEnabled() && IsChapterShowing();
    // The test above has to come first, since closing may deactivate this object and make the
    // player's leaving look like a teardown.
    PopBase::Close();
    if (isPlayerLeaving) PhoneReceiveCheck();
}

void ElinePop::PhoneReceiveCheck() {
    // Nothing is sent without a chat, before it is due, or after it was delivered. The last test
    // matters because the radio room calls this too, on each entry.
    if (m_PhoneChatID.empty() || !IsDo(m_NeedOp) || IsDo(m_OpName)) return;
    Bag()->GetPhoneChat(m_PhoneChatID, true, m_RemindID, true);
    SaveDo(m_OpName);
}

void PhotoBagPop::Describe(Class<PhotoBagPop, BagPopBase>& c) {
    c.Field("m_OpName", &PhotoBagPop::m_OpName)
        .Field("m_OriImage", &PhotoBagPop::m_OriImage)
        .Field("m_NewImage", &PhotoBagPop::m_NewImage)
        .Field("m_OperationName", &PhotoBagPop::m_OperationName)
        .Field("m_DeletePreOp", &PhotoBagPop::m_DeletePreOp);
}

void PhotoBagPop::Open() {
    // Finds the first key that is not done. With the first of two keys done and the second not, it
    // points at the second, which is logged, and the old picture stays. An empty list counts as
    // changed.
    const auto missing = std::ranges::find_if_not(m_OpName, IsDo);
    const bool hasChanged = missing == m_OpName.end();
    if (hasChanged) {
        SaveDo(m_OperationName);
    } else {
        LogInfo("{}: False", *missing);
    }
    m_NewImage->SetActive(hasChanged);
    m_OriImage->SetActive(!hasChanged);
    BagPopBase::Open();
}

void PhotoBagPop::Close() {
    BagPopBase::Close();
    if (!AllDone(m_DeletePreOp)) return;
    Bag()->DeleteItem(m_BagItemName);
    // Last, because it takes down the close-up that belongs to this item.
    PopMgr::Instance().DestroyBagPop(m_BagItemName);
}

}  // namespace Quenby
