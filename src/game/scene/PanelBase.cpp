/*
 * Rooms are opened and closed here, and entering one runs its introduction. The Btn_ methods hand
 * the request to PanelMgr, which keeps the stack and calls Open or Close back on the room. In
 * MPanelBase, Open blocks touch, starts the screen effect and shows name, picture and chat, and
 * each of its branches is set to end in ChatEnd. ChatEnd gives touch back, saves the visit and
 * calls Complete. Init reads that saved value, so a room visited earlier starts with its objects
 * already switched.
 */
#include "game/scene/PanelBase.h"

#include "core/audio/SoundManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "game/effects/PostprocessComponents.h"
#include "game/hud/Window_Main.h"
#include "game/scene/PanelMgr.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr float kSpeechDelay = 0.3f;

// Empty slots in the list are skipped, so a list may have gaps.
void SetActiveWhereSet(const Objects& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void PanelBase::Describe(Class<PanelBase, GameBase>& c) {
    c.Field("m_IsDrakOpenClose", &PanelBase::m_IsDrakOpenClose)
        .Field("m_Precondition", &PanelBase::m_Precondition)
        .Field("m_Touch", &PanelBase::m_Touch)
        .Method("SwitchTouch", &PanelBase::SwitchTouch)
        .Method("Btn_Open", Overload<>(&PanelBase::Btn_Open))
        .Method("Btn_Close", Overload<>(&PanelBase::Btn_Close))
        .Method("SetActiveTrue", &PanelBase::SetActiveTrue)
        .Method("Open", &PanelBase::Open)
        .Method("Close", &PanelBase::Close)
        .Method("ShowTopTip", &PanelBase::ShowTopTip, Names::Text)
        .Method("Btn_OpenPanelByName", &PanelBase::Btn_OpenPanelByName)
        .Method("ShowBlack", &PanelBase::ShowBlack)
        .Method("HideBlack", &PanelBase::HideBlack);
}

// PopMgr calls this on the current room, to block it under a close-up and to free it once the last
// one has closed.
void PanelBase::SwitchTouch(bool value) {
    if (m_Touch) m_Touch->SetEnabled(value);
}

void PanelBase::Btn_OpenNoAnim(Action action) { PanelMgr::Instance().OpenPanelNoAnim(*this, action); }

void PanelBase::Btn_Open(Action action) { PanelMgr::Instance().OpenPanel(*this, action); }

void PanelBase::Btn_Close(Action action) { PanelMgr::Instance().ClosePanel(*this, action); }

void PanelBase::Btn_Open() {
    // With two keys and one done the door still opens; with both done only the tip shows. The
    // empty test comes first, so a door without keys opens whatever AllDone answers for an empty
    // list.
    if (!m_Precondition.empty() && AllDone(m_Precondition)) return ShowTopTip("535");
    SoundManager::Instance().PlayEffect("sound_101");
    PanelMgr::Instance().OpenPanel(*this);
}

void PanelBase::Btn_Close() { PanelMgr::Instance().ClosePanel(*this); }

void PanelBase::Open() {
    // PanelMgr goes by this flag, not by the object's active state, when it decides whether a room
    // still has to be opened.
    IsOpen = true;
    GetObject().SetActive(true);
}

void PanelBase::Close() {
    IsOpen = false;
    GetObject().SetActive(false);
}

void PanelBase::ShowTopTip(const std::string& textId) { UIRoot::Instance().ShowTop(textId); }

void PanelBase::Btn_OpenPanelByName(const std::string& name) { PanelMgr::Instance().OpenPanelByName(name); }

void PanelBase::ShowBlack() { UIRoot::Instance().ShowBlack(0); }

void PanelBase::HideBlack() { UIRoot::Instance().HideBlack(1); }

void MPanelBase::Describe(Class<MPanelBase, PanelBase>& c) {
    c.Field("m_OperationName", &MPanelBase::m_OperationName)
        .Field("m_ObjActiveTrue", &MPanelBase::m_ObjActiveTrue)
        .Field("m_ObjActiveFalse", &MPanelBase::m_ObjActiveFalse)
        .Field("m_OpenChatID", &MPanelBase::m_OpenChatID, Names::Paragraph)
        .Field("isSaveChat", &MPanelBase::isSaveChat)
        .Field("isSaveExitScene", &MPanelBase::isSaveExitScene)
        .Field("m_MapNameID", &MPanelBase::m_MapNameID, Names::Text)
        .Field("m_MapImgAnim", &MPanelBase::m_MapImgAnim)
        .Method("Complete", &MPanelBase::Complete)
        .Method("ChatEnd", &MPanelBase::ChatEnd)
        .Method("NoShowName", &MPanelBase::NoShowName)
        .Method("AddOperation", &MPanelBase::AddOperation)
        .Method("OpenStartChat", &MPanelBase::OpenStartChat)
        .Method("ShowChat", &MPanelBase::ShowChat, Names::Paragraph)
        .Method("ShowChatOnce", &MPanelBase::ShowChatOnce, Names::Paragraph)
        .Method("ShowTopTipOnce", &MPanelBase::ShowTopTipOnce, Names::Text)
        .Method("PlaySound", &MPanelBase::PlaySound, Names::Sound)
        .Method("DeleteItem", &MPanelBase::DeleteItem, Names::Item);
}

void MPanelBase::Init() {
    PanelBase::Init();
    m_Postpro = Get<ComponentPostprocessBase>();
    // The value is "0" until ChatEnd has saved "1", so a room never entered keeps the object
    // states it was built with.
    if (m_Value() == "1") Complete();
}

// Runs from Init and again after each entry. It sets fixed states and toggles nothing, so
// repeating it changes nothing more. An object in both lists ends up hidden, because that list is
// applied last.
void MPanelBase::Complete() {
    SetActiveWhereSet(m_ObjActiveTrue, true);
    SetActiveWhereSet(m_ObjActiveFalse, false);
}

void MPanelBase::Open() {
    LogInfo("进入了 : {}", Name());
    PanelBase::Open();
    SetCanTouch(false);
    SetCanUITouch(false);
    if (isSaveExitScene) DataMgr::SetExitSceneName(Name());

    // Clearing comes before the room's own effect is started; the other way round it would wipe
    // what was just begun.
    PostprocessMgr::Instance().ClearAllPost();
    if (m_Postpro) m_Postpro->StartPostprocess({});

    UIRoot& root = UIRoot::Instance();
    if (!m_MapNameID.empty() && IsShowName) root.ShowMapName(LanguageManager::GetText(m_MapNameID));

    // The chat starts at chat_index but counts as watched by its last id: for the ids "12" and
    // "13" the key looked up is "WatchChat13".
    const bool isChatDue =
        !m_OpenChatID.empty() && !GameDataManager::GetOpreationData("WatchChat" + m_OpenChatID.back());
    const bool isMapDue = !m_MapImgAnim.empty() && !IsDo(m_OperationName + "Open") && IsShowName;
    // If picture and chat are both due, the chat waits as the picture's callback. If only the
    // picture is due, it gets an empty action and ChatEnd runs at once below. A chat without a
    // picture starts after kSpeechDelay.
    if (isMapDue) root.ShowMapImg(m_MapImgAnim, isChatDue ? Action(this, &MPanelBase::OpenStartChat) : Action());
    if (!isChatDue) {
        ChatEnd();
    } else if (!isMapDue) {
        After(kSpeechDelay, &MPanelBase::OpenStartChat);
    }
}

void MPanelBase::OpenStartChat() {
    // UI touch returns before the chat starts, while the room itself stays blocked until ChatEnd.
    SetCanUITouch(true);
    StartChat(m_OpenChatID[chat_index], {this, &MPanelBase::ChatEnd}, isSaveChat);
}

// Also called directly by Open when no chat is due, so a silent room is saved and unblocked the
// same way. Setting IsShowName here limits NoShowName to a single entry.
void MPanelBase::ChatEnd() {
    SetValue("1");
    SetCanTouch(true);
    SetCanUITouch(true);
    IsShowName = true;
    GameDataManager::SaveMissionData(m_OperationName + "Open", "1");
    Complete();
}

void MPanelBase::ShowChatOnce(const std::string& id) {
    if (!IsDo(id)) StartChat(id);
}

void MPanelBase::ShowTopTipOnce(const std::string& id) {
    if (IsDo(id)) return;
    // Saved before the delay, so a second call within those 0.3 seconds returns early and queues
    // no second tip.
    SaveDo(id);
    After(kSpeechDelay, [this, id] { ShowTopTip(id); });
}

void MPanelBase::PlaySound(const std::string& id) { SoundManager::Instance().PlayEffect2(id); }

void MPanelBase::DeleteItem(const std::string& itemName) { Bag()->DeleteItem(itemName); }

void MPanelBase::Close() {
    PanelBase::Close();
    // A room with its own effect stops that one; without one, the manager is told to stop whatever
    // is running.
    if (m_Postpro) {
        m_Postpro->StopPostprocess();
    } else {
        PostprocessMgr::Instance().StopPostpro();
    }
}

}  // namespace Quenby
