/*
 * Runs a chapter from its opening to its end pages. Init prepares the objects of the tree, and
 * Open then either resumes in the saved room or goes through OpenFirstTime, which may put start
 * pages, a film and a title card before the first room. Those stages are a chain of callbacks,
 * each handing the next one to the window or animation it starts. MissionEnd begins a similar
 * chain for the ending, and ReturnFromEndPages puts the room back. Changes of room go through
 * EnterRoom when they need the black cover.
 */
#include "game/flow/MissionBase.h"

#include "core/audio/SoundManager.h"
#include "core/config/Names.h"
#include "core/save/DataMgr.h"
#include "engine/anim/Animation.h"
#include "engine/render/Material.h"
#include "game/anim/AnimBase.h"
#include "game/effects/PostprocessMgr.h"
#include "game/flow/AnimTransition.h"
#include "game/flow/MissionManager.h"
#include "game/flow/MissionSceneBase.h"
#include "game/flow/PhoneLink.h"
#include "game/flow/SkipAnimMgr.h"
#include "game/flow/Window_Notice.h"
#include "game/flow/Window_Transitions.h"
#include "game/hud/Window_Main.h"
#include "game/operations/OperationBase.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PanelMgr.h"
#include "game/scene/PopBase.h"
#include "game/scene/PopMgr.h"
#include "game/story/Window_Chat.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"

namespace Quenby {
namespace {

// The black cover's fades, in seconds.
constexpr float kChapterStartFade = 1;
// A change of room takes 1.5 seconds of fading: 0.7 to black, the swap, then 0.8 back.
constexpr float kLeaveRoomFade = 0.7f;
constexpr float kEnterRoomFade = 0.8f;
constexpr float kResumeFade = 0.7f;
constexpr float kStartAnimFade = 3;
constexpr float kFirstRoomFade = 2;
constexpr float kEndFade = 0.6f;

// Can be empty when there is no main window, so callers test it before use.
Ref<Window_Main> Hud() { return WindowManager::Instance().GetWindow<Window_Main>(WindowName::Window_Main); }

void ShowHud(bool visible) {
    if (const Ref<Window_Main> hud = Hud()) hud->SetVisible(visible);
}

/// Rooms, close-ups and operations are scene objects too, so each of them is initialised twice.
void InitChild(Object& object) {
    if (const auto sceneObject = object.Get<GameBase>()) sceneObject->Init();
    if (const auto pop = object.Get<PopBase>()) {
        // Close-ups get an empty list here. Only one whose parent is named exactly "Pop" is
        // closed; others keep the state they were placed in. The parent is tested first because a
        // root has none.
        pop->Init(List<std::string>());
        if (object.Parent() && object.Parent()->Name() == "Pop") pop->Close();
    }
    if (const auto room = object.Get<PanelBase>()) {
        // The room is registered before it is closed, since look-ups by name must find rooms that
        // are not open. Rooms therefore start closed, and Open shows the one that is wanted.
        room->Init();
        MissionManagerEx::Instance().AddPanelDic(*room);
        room->Close();
    }
    if (const auto scene = object.Get<MissionSceneBase>()) {
        scene->Init();
        MissionManagerEx::Instance().AddMissionSceneDic(*scene);
    }
    if (const auto operation = object.Get<OperationBase>()) operation->Init();
}

/// Plays an opening or an ending as an old film that can be skipped.
void PlayFilm(Animator& animator, const std::string& state, const Shared<Material>& material, const Curve& strength,
              Action end) {
    SkipAnimMgr& host = SkipAnimMgr::Instance();
    // The host keeps the end action. The film's own end, set below, calls the host's Finish
    // instead of that action directly.
    host.Open(animator, state, std::move(end));
    // Without a material the film plays with no effect over it.
    if (material)
        PostprocessMgr::Instance().StartOldMoive(material, PostprocessMgr::PostprocessType::OldMoive, strength);
    // The animator's object must also carry an AnimBase, as the result is used without a test.
    animator.Get<AnimBase>()->m_callback = {&host, &SkipAnimMgr::Finish};
}

// An empty name leaves whatever is playing as it is.
void PlayMusic(const std::string& name) {
    if (!name.empty()) SoundManager::Instance().PlayBGM(name);
}

}  // namespace

void PhoneEndOp::Describe(Class<PhoneEndOp>& c) {
    c.Field("PreOpName", &PhoneEndOp::PreOpName).Field("EndOp", &PhoneEndOp::EndOp);
}

void MissionBase::Describe(Class<MissionBase, Component>& c) {
    c.Field("m_PhoneOwnerName", &MissionBase::m_PhoneOwnerName, Names::Role)
        .Field("m_LimitChatID", &MissionBase::m_LimitChatID, Names::Paragraph)
        .Field("m_PhoneEndOp", &MissionBase::m_PhoneEndOp)
        .Field("m_NoClosePhoneEndOp", &MissionBase::m_NoClosePhoneEndOp)
        .Field("m_ReasoningFail", &MissionBase::m_ReasoningFail, Names::Paragraph)
        .Field("m_ReasoningRepet", &MissionBase::m_ReasoningRepet, Names::Paragraph)
        .Field("m_CurrentPanel", &MissionBase::m_CurrentPanel)
        .Field("m_BgmName", &MissionBase::m_BgmName, Names::Sound)
        .Field("m_StartAnim", &MissionBase::m_StartAnim)
        .Field("m_StartAnimName", &MissionBase::m_StartAnimName)
        .Field("m_StartMat", &MissionBase::m_StartMat)
        .Field("m_StartAnimBGM", &MissionBase::m_StartAnimBGM, Names::Sound)
        .Field("m_StartAnimCurve", &MissionBase::m_StartAnimCurve)
        .Field("m_EndAnim", &MissionBase::m_EndAnim)
        .Field("m_EndAnimName", &MissionBase::m_EndAnimName)
        .Field("m_EndtMat", &MissionBase::m_EndtMat)
        .Field("m_EndAnimBGM", &MissionBase::m_EndAnimBGM, Names::Sound)
        .Field("m_EndAnimCurve", &MissionBase::m_EndAnimCurve)
        .Field("m_AnimTransition", &MissionBase::m_AnimTransition);
    c.Method("SaveOperation", &MissionBase::SaveOperation)
        .Method("GoNextMission", &MissionBase::GoNextMission)
        .Method("OpenNextMPanel", &MissionBase::OpenNextMPanel)
        .Method("Btn_NextMPanel", &MissionBase::Btn_NextMPanel)
        .Method("MissionEnd", &MissionBase::MissionEnd)
        .Method("Btn_ClosePanel", &MissionBase::Btn_ClosePanel)
        .Method("OpenPanelByName", &MissionBase::OpenPanelByName)
        .Method("OpenPanelByNameNoAnim", &MissionBase::OpenPanelByNameNoAnim)
        .Method("Btn_GoToMission", &MissionBase::Btn_GoToMission)
        .Method("EnterNext", &MissionBase::EnterNext)
        .Method("UnlockMap", &MissionBase::UnlockMap);
}

void MissionBase::Init(MissionName name) {
    m_MissionName = name;
    m_AllChildren = GetObject().Subtree();
    InitTree(GetObject());
    // The title card's fades index the materials made here, so this has to precede PlayStartTrans.
    // A chapter may have no card.
    if (m_AnimTransition) m_AnimTransition->Init();
}

void MissionBase::InitTree(Object& root) {
    // An Init may destroy objects further down the list, so references that have become empty are
    // skipped.
    for (const Ref<Object>& child : root.Subtree()) {
        // One faulty object should not cost the player the rest of the chapter.
        if (child) RunGuarded(child.Get(), [&] { InitChild(*child); });
    }
}

void MissionBase::SaveOperation(const std::string& saveOperation) { DataMgr::SaveDo(saveOperation); }

void MissionBase::Open() {
    GetObject().SetAsLastSibling();
    GetObject().SetActive(true);
    DataMgr::SetNowChapter(Chapter());
    PhoneLink::Get().InitMissisonInfo(m_PhoneOwnerName, m_LimitChatID);
    if (const Ref<Window_Main> hud = Hud()) hud->CheckNew();

    const std::string exitScene = DataMgr::ExitSceneName();
    // An empty name means there is no room to go back to, so the chapter starts from its opening.
    // Otherwise the saved room opens directly, with no film or title card.
    if (exitScene.empty()) return OpenFirstTime();
    m_CurrentPanel = PanelMgr::Instance().OpenPanelByName(exitScene);
    PlayMusic(m_BgmName);
    UIRoot::Instance().HideBlack(kResumeFade);
    Window_Chat::ReplayUnread();
}

void MissionBase::OpenFirstTime() {
    // In chapter 3 this looks for "M3_1". If no such room turns up, the chapter's first registered
    // room is used.
    m_CurrentPanel = FindRoom(1);
    if (!m_CurrentPanel) m_CurrentPanel = MissionManagerEx::Instance().GetFirstPanel();
    // Chapter 3 records "First_M3" here, before any film, so the mark does not depend on the
    // opening being watched to its end.
    DataMgr::SaveDo(fmt::format("First_M{}", Chapter()));
    if (m_StartAnim) {
        // With a film, the HUD, the room and its music all wait. The path runs through
        // PlayStartAnim and OnStartAnimEnd to OnStartTransitionEnd, which brings them in.
        ShowHud(false);
        Window_Transitions::OpenWindow()->ShowStartTransitions(fmt::format("Mission{}StartTransitions", Chapter()),
                                                               {this, &MissionBase::PlayStartAnim});
        return;
    }
    PlayMusic(m_BgmName);
    PanelMgr::Instance().OpenPanel(*m_CurrentPanel);
    UIRoot::Instance().HideBlack(kResumeFade);
}

void MissionBase::PlayStartAnim() {
    // The cover is lifted here, after the start pages, and not by OpenFirstTime when there is a
    // film.
    UIRoot::Instance().HideBlack(kStartAnimFade);
    PlayMusic(m_StartAnimBGM);
    PlayFilm(*m_StartAnim, m_StartAnimName, m_StartMat, m_StartAnimCurve, {this, &MissionBase::OnStartAnimEnd});
}

void MissionBase::OnStartAnimEnd() {
    // Chapter 3 records "M3_StartAnim" once its film has ended.
    DataMgr::SaveDo(fmt::format("M{}_StartAnim", Chapter()));
    SoundManager::Instance().StopBGM();
    m_StartAnim->GetObject().SetActive(false);
    PostprocessMgr::Instance().StopPostpro();
    SkipAnimMgr::Instance().Close();
    // The HUD is still hidden at this point. With a title card, it stays so until the card's
    // AnimEnd event runs the action.
    if (!m_AnimTransition) return OnStartTransitionEnd();
    m_AnimTransition->PlayStartTrans({this, &MissionBase::OnStartTransitionEnd});
}

void MissionBase::OnStartTransitionEnd() {
    PlayMusic(m_BgmName);
    ShowHud(true);
    // A fade of 0 seconds covers the screen at once, so the room is opened out of sight and then
    // revealed over 2 seconds.
    UIRoot::Instance().ShowBlack(0);
    PanelMgr::Instance().OpenPanel(*m_CurrentPanel);
    UIRoot::Instance().HideBlack(kFirstRoomFade);
}

void MissionBase::Close() {
    GetObject().SetActive(false);
    // Open rooms and close-ups are tracked by their own managers, so hiding the chapter's root is
    // not enough.
    PanelMgr::Instance().CloseAllPanel();
    PopMgr::Instance().CloseAllPop();
}

void MissionBase::GoNextMission() { Btn_GoToMission(DataMgr::NowChapter() + 1); }

void MissionBase::Btn_GoToMission(int missionIndex) {
    // The new chapter is saved before it starts, so code that reads NowChapter during the start
    // already gets the new number.
    DataMgr::SetNowChapter(missionIndex);
    MissionManager::Instance().StartMission(missionIndex, false, kChapterStartFade);
}

void MissionBase::EnterNext(int chapterCount) {
    const int next = DataMgr::NowChapter() + 1;
    // With a count of 5, leaving chapter 4 gives 5 and opens it. Leaving chapter 5 gives 6, so the
    // notice page opens and 6 is saved as the current chapter, one past the last.
    if (next <= chapterCount) {
        LogInfo("进入下一章");
        ShowHud(true);
        MissionManager::Instance().OpenMission(MissionName{next}, true);
        return;
    }
    LogInfo("打开预告页");
    Window_Notice::OpenNoticePage(Window_Notice::kNoMoreChapters);
    UIRoot::Instance().HideBlack(kEndFade);
    DataMgr::SetNowChapter(next);
}

// The base version only logs the key; it saves nothing. A chapter class can override it to react.
void MissionBase::BagItemCompound(const std::string& itemName) {
    LogInfo("获得合成道具__操作名称    Combine_{}", itemName);
}

void MissionBase::UnlockMap() { Window_Main::OpenWindow()->UnlockMap(); }

std::string MissionBase::RoomName(int number) const { return fmt::format("M{}_{}", Chapter(), number); }

Ref<PanelBase> MissionBase::FindRoom(int number) const {
    // "M1_1" is also within "M1_10_HiddenRoomPanel", and the first room in the chapter's tree wins: a chapter puts
    // room 1 before rooms 10 to 19 (content.md, "Adding a room").
    const Ref<PanelBase> room = MissionManagerEx::Instance().GetPanelBase(RoomName(number));
    // If both look-ups fail, GetPanelByName has logged the name and null is returned, so callers
    // must test the result.
    return room ? room : GetPanelByName(RoomName(number));
}

Ref<PanelBase> MissionBase::GetPanelByName(const std::string& panelName) const {
    // Needs the full name: "M1_1" does not find "M1_10_HiddenRoomPanel" here, though FindRoom's
    // first look-up could.
    if (const Ref<PanelBase>* room = MissionManagerEx::Instance().m_PanelDic.Find(panelName)) return *room;
    LogError("----当前关卡没有Panel面板:{}", panelName);
    return nullptr;
}

void MissionBase::EnterRoom(PanelBase& room) {
    // `room` is captured by reference, which refers to the room object itself and not to this
    // call's parameter, so it still holds when the fade ends after EnterRoom has returned. `swap`
    // is copied into the action.
    const auto swap = [this, &room] {
        PanelMgr::Instance().CloseAllPanel();
        PanelMgr::Instance().OpenPanel(room);
        // Changed only once the screen is black; during the fade out m_CurrentPanel still names
        // the room being left.
        m_CurrentPanel = room;
        // Undoes the SwitchTouch(false) of Btn_NextMPanel, which matters when the player comes
        // back to a room left that way.
        room.SwitchTouch(true);
        UIRoot::Instance().HideBlack(kEnterRoomFade);
    };
    UIRoot::Instance().ShowBlack(kLeaveRoomFade, {&room, swap});
}

void MissionBase::OpenNextMPanel(int number) {
    // Closes the rooms at once, ahead of the fade, whereas Btn_NextMPanel keeps the old room in
    // view until the cover is black.
    PanelMgr::Instance().CloseAllPanel();
    OpenPanelByName(RoomName(number));
}

void MissionBase::Btn_NextMPanel(int number) {
    const Ref<PanelBase> room = FindRoom(number);
    // Tested before anything changes, so a missing room leaves the current one open and still
    // taking touches.
    if (!room) return;
    SoundManager::Instance().PlayEffect("sound_156");
    // Keeps the old room from taking touches during the 0.7 seconds of fade, when a second tap
    // could start another change.
    if (m_CurrentPanel) m_CurrentPanel->SwitchTouch(false);
    EnterRoom(*room);
}

void MissionBase::OpenPanelByName(const std::string& panelName) {
    if (const Ref<PanelBase> room = GetPanelByName(panelName)) EnterRoom(*room);
}

void MissionBase::OpenPanelByNameNoAnim(const std::string& panelName) {
    const Ref<PanelBase> room = GetPanelByName(panelName);
    // The look-up comes before the closing, so an unknown name leaves the open rooms alone. The
    // swap itself happens within this call, without the cover.
    if (!room) return;
    PanelMgr::Instance().CloseAllPanel();
    PanelMgr::Instance().OpenPanelNoAnim(*room);
}

void MissionBase::Btn_ClosePanel() {
    SoundManager::PlayBtnClick();
    PanelMgr::Instance().ClosePanel();
}

void MissionBase::MissionEnd() {
    // The room is only hidden, not closed, and m_CurrentPanel keeps it so that ReturnFromEndPages
    // can show it again.
    if (m_CurrentPanel) m_CurrentPanel->GetObject().SetActive(false);
    PlayMusic(m_EndAnimBGM);
    ShowHud(false);
    // A chapter without a film joins the same path, so its end pages are still shown.
    if (!m_EndAnim) return OnEndAnimEnd();
    PlayFilm(*m_EndAnim, m_EndAnimName, m_EndtMat, m_EndAnimCurve, {this, &MissionBase::OnEndAnimEnd});
}

void MissionBase::OnEndAnimEnd() {
    SoundManager::Instance().StopBGM();
    // The film's last picture and its effect stay up during this fade of 0.6 seconds; ShowEndPages
    // removes them once the screen is black. The skip control does not wait and closes right away.
    UIRoot::Instance().ShowBlack(kEndFade, {this, &MissionBase::ShowEndPages});
    SkipAnimMgr::Instance().Close();
    LogInfo("到达了这里");
}

void MissionBase::ShowEndPages() {
    // Tested again because this is also reached when the chapter has no film.
    if (m_EndAnim) m_EndAnim->GetObject().SetActive(false);
    PostprocessMgr::Instance().StopPostpro();
    UIRoot::Instance().m_UITouchGo->SetActive(false);
    // Chapter 3 asks for "Mission3EndTransitions".
    Window_Transitions::OpenWindow()->ShowEndTransitions(fmt::format("Mission{}EndTransitions", Chapter()),
                                                         {this, &MissionBase::ReturnFromEndPages});
}

void MissionBase::ReturnFromEndPages() {
    // Reverses what MissionEnd and OnEndAnimEnd did: the HUD and the hidden room come back, and
    // the room's music replaces the silence.
    ShowHud(true);
    PhoneLink::Get().SetIsReSelect(true);
    if (m_CurrentPanel) m_CurrentPanel->GetObject().SetActive(true);
    PlayMusic(m_BgmName);
}

}  // namespace Quenby
