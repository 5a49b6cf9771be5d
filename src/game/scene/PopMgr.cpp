/*
 * Close-ups are lifted out of their room into UI layers, with the room zoomed behind them. Place
 * sorts them: a bag close-up is opened on the spot, while a scene one joins m_OpenedPops and then
 * goes through PrepareLayer and Reveal, with or without a fade. ISInMainBg, which is true when
 * that list is empty, decides on the way out whether the zoom, the touch and the screen effect
 * return to the room. Bag close-ups stay registered by name for reuse until they are destroyed or
 * the registry is cleared.
 */
#include "game/scene/PopMgr.h"

#include "core/assets/AssetBundleManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "game/effects/PostprocessMgr.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/scene/PanelBase.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr Vec2 kRoomSize{640, 860};
constexpr float kOpenFade = 0.5f;
constexpr float kCloseFade = 0.4f;
constexpr float kBagGrowTime = 0.5f;

/// The chapter's root; empty between chapters.
Ref<Object> RoomParent() {
    const Object& layer = *UIRoot::Instance().m_MissionPanel;
    return layer.ChildCount() > 0 ? &layer.Child(0) : nullptr;
}

void SwitchRoomTouch(bool on) {
    const Ref<MissionBase>& mission = MissionManager::Instance().m_MissionNow;
    if (mission && mission->m_CurrentPanel) mission->m_CurrentPanel->SwitchTouch(on);
}

// The position is set after the new parent, since it is measured against that parent.
void Lift(PopBase& pop, Object& layer) {
    pop.GetObject().SetParent(&layer);
    pop.GetObject().SetAnchoredPosition(Vec2(0));
}

}  // namespace

void PopMgr::OnSingletonInit() {
    // Built once and paused. Without SetAutoKill(false) the tween would be gone after its first
    // run, and ShowBagPops could not restart it.
    m_BagPopScaleTweener = Tweens::Scale(UIRoot::Instance().m_BagPopScaleTrans, 1, kBagGrowTime)
                               .SetEase(Ease::OutBack)
                               .SetAutoKill(false)
                               .Pause();
}

void PopMgr::OpenPop(PopBase& pop, const std::string& name) {
    if (Place(pop, name)) ShowPops(pop);
}

void PopMgr::OpenPopNoAnim(PopBase& pop, const std::string& name) {
    if (Place(pop, name)) ShowPopsNoAnim(pop);
}

bool PopMgr::Place(PopBase& pop, const std::string& givenName) {
    const std::string name = givenName.empty() ? pop.Name() : givenName;
    UIRoot& root = UIRoot::Instance();

    if (dynamic_cast<BagPopBase*>(&pop)) {
        // An object already registered under the name keeps its entry; only an empty one is
        // filled.
        if (Ref<PopBase>& registered = m_BagPopDic[name]; !registered) registered = pop;
        Lift(pop, *root.m_BagPopParent);
        OpenedBagPop = pop;
        ShowBagPops();
        pop.Open();
        // False tells OpenPop and OpenPopNoAnim to stop, as the zoom and masks of the scene layer
        // are not for the bag.
        return false;
    }

    const Ref<PopBase> registered = m_PopDic[name];
    // A close-up still registered as itself is neither lifted nor listed a second time, only shown
    // again. ClosePop removes the entry, so the next opening counts as new.
    if (!registered) {
        m_PopDic[name] = pop;
        Lift(pop, *root.m_PopParent);
        m_OpenedPops.push_back(pop);
    } else if (registered != &pop) {
        LogError("有相同名称的PopBase: {}", name);
        ClosePop(*registered, false);
    }
    return true;
}

void PopMgr::PrepareLayer(const PopBase& pop) {
    UIRoot& root = UIRoot::Instance();
    // Place has already listed the new close-up, and the test covers the whole list, so one open
    // close-up with m_ShowFg is enough to resize the layer.
    if (std::ranges::any_of(m_OpenedPops, [](const Ref<PopBase>& open) { return open && open->m_ShowFg; })) {
        root.m_PopParent->SetSize(pop.GetObject().Size());
    }
    root.m_PopMask->SetEnabled(true);
    ScaleMoveAction();
}

void PopMgr::Reveal(PopBase& pop) {
    UIRoot::Instance().m_Back->SetActive(true);
    UIRoot::Instance().m_PopScaleTrans->SetScale(1);
    pop.Open();
}

void PopMgr::ShowPops(PopBase& pop) {
    // The zoom starts together with the fade, and the room stops taking taps at once. The close-up
    // itself appears when the fade calls back.
    PrepareLayer(pop);
    SwitchRoomTouch(false);
    UIRoot::Instance().ShowMissionTransion(kOpenFade, {this, [this, opening = Ref(pop)] {
                                                           UIRoot::Instance().HideMissionTransion(kOpenFade);
                                                           // The fade must lift even if all was closed under it.
                                                           if (opening && !ISInMainBg()) Reveal(*opening);
                                                       }});
}

void PopMgr::ShowPopsNoAnim(PopBase& pop) {
    PrepareLayer(pop);
    Reveal(pop);
}

void PopMgr::ShowBagPops() {
    SwitchRoomTouch(false);
    UIRoot::Instance().m_BagPopClose->SetActive(true);
    UIRoot::Instance().m_BagPopMask->SetEnabled(true);
    m_BagPopScaleTweener.Restart();
}

void PopMgr::ScaleMoveAction() {
    const Ref<Object> rooms = RoomParent();
    if (!rooms) return;
    // As far towards the tap as the enlarged room can go without showing its edge.
    const Vec2 reach = (PainleAmplifyScale - 1) * kRoomSize / 2.f;
    // A zoom still running from an earlier opening or closing would pull against the new one.
    Tweens::Kill(rooms);
    rooms->SetAnchoredPosition(Vec2(0));
    Tweens::Scale(rooms, PainleAmplifyScale, m_PanelMoveTimes);
    // The room moves against the tap, which brings the tapped spot towards the middle. At scale
    // 1.5 the reach is 0.5 * 640 / 2 = 160 across and 0.5 * 860 / 2 = 215 up or down, so a tap at
    // (300, -100) moves the room to (-160, 100).
    Tweens::MoveAnchored(rooms, glm::clamp(-ScreenToWorld(Input::PointerPosition()), -reach, reach), m_PanelMoveTimes);
}

Tween PopMgr::ZoomOut() {
    UIRoot::Instance().m_PopScaleTrans->SetScale(1);
    const Ref<Object> rooms = RoomParent();
    if (!rooms) return {};
    Tweens::Kill(rooms);
    Tweens::MoveAnchored(rooms, Vec2(0), m_PanelMoveTimes);
    // Both tweens last equally long, so the end of this one stands for the end of the whole zoom.
    return Tweens::Scale(rooms, 1, m_PanelMoveTimes);
}

void PopMgr::Homing() { ZoomOut().OnComplete({this, &PopMgr::RestoreRoomEffect}); }

void PopMgr::InitScaleAction(Object& roomParent) {
    // Finishing the running tweens can leave the room at their end values, such as scale 1.5, so
    // the reset has to follow.
    Tweens::Complete(roomParent);
    roomParent.SetScale(1);
    roomParent.SetAnchoredPosition(Vec2(0));
}

void PopMgr::RestoreRoomEffect() {
    // Homing gets here only after its zoom, when another close-up may be open, so the list is
    // checked again.
    if (PostprocessMgr::m_Instance() && ISInMainBg()) PostprocessMgr::Instance().SwitchMainPostpro();
}

void PopMgr::OpenBagPop(const std::string& name) {
    if (OpenedBagPop) {
        if (OpenedBagPop->Name() == name) return;
        // Only the close-up itself is closed, not the bag layer, because the next one follows at
        // once.
        OpenedBagPop->Close();
    }
    Ref<PopBase> pop = m_BagPopDic[name];
    if (!pop) {
        const std::string bundle = MissionManager::Instance().LoadNowChapterAsset("prefabs");
        const auto source = AssetBundleManager::LoadAsset<Template>(bundle, name);
        if (!source) return CloseBagPop();
        pop = source->Instantiate(UIRoot::Instance().m_BagPopParent.Get()).Get<PopBase>();
        pop->Init({name});
        // The copy is given the item's name because the check at the top compares Name() with it.
        pop->GetObject().SetName(name);
    }
    OpenPop(*pop, name);
}

void PopMgr::ClosePop(bool isnow) {
    std::erase(m_OpenedPops, nullptr);
    if (m_OpenedPops.empty()) {
        // Hides the masks even with nothing to close, so that none is left lying over the room.
        HidePopMask();
        LogWarning("========没有可关闭的pop了===========");
        return;
    }
    ClosePop(*m_OpenedPops.back(), isnow);
}

void PopMgr::ClosePop(PopBase& pop, bool isnow) {
    // Taken off the list first, so the next test asks about the others. Of two open close-ups, the
    // first to go closes at once with the zoom kept, and the second goes through the fade and
    // LeaveLast.
    if (m_OpenedPops.Remove(&pop)) m_PopDic.Remove(pop.Name());
    if (!ISInMainBg()) return pop.Close();
    if (isnow) return LeaveLast(pop);
    UIRoot::Instance().ShowMissionTransion(kCloseFade, {this, [this, closing = Ref(pop)] {
                                                            UIRoot::Instance().HideMissionTransion(kCloseFade);
                                                            if (closing) LeaveLast(*closing);
                                                        }});
}

void PopMgr::LeaveLast(PopBase& pop) {
    // This only starts the zoom back; the steps after it do not wait for its 0.7 seconds.
    Homing();
    pop.Close();
    SwitchRoomTouch(true);
    HidePopMask();
}

void PopMgr::CloseBagPop() {
    // The member is emptied before Close runs, so a call back into here would find nothing open
    // and not close it twice.
    if (const Ref<PopBase> pop = std::exchange(OpenedBagPop, nullptr)) pop->Close();
    UIRoot::Instance().m_BagPopMask->SetEnabled(false);
    UIRoot::Instance().m_BagPopClose->SetActive(false);
    // With a scene close-up still open underneath, the room must stay blocked and keep its effect
    // off.
    if (!ISInMainBg()) return;
    RestoreRoomEffect();
    SwitchRoomTouch(true);
}

void PopMgr::DestroyBagPop(const std::string& name) {
    // Find adds no entry for an unknown name. With the entry gone, the next OpenBagPop builds a
    // new copy from the template.
    const Ref<PopBase>* pop = m_BagPopDic.Find(name);
    if (pop && *pop) (*pop)->GetObject().Destroy();
    m_BagPopDic.Remove(name);
}

void PopMgr::HidePopMask() {
    UIRoot& root = UIRoot::Instance();
    root.m_Back->SetActive(false);
    root.m_PopMask->SetEnabled(false);
    root.m_BagPopMask->SetEnabled(false);
}

void PopMgr::CloseAllPop() {
    // The list is emptied before the first Close, so a close-up that asks ISInMainBg meanwhile is
    // told that none is open.
    for (const Ref<PopBase>& pop : std::exchange(m_OpenedPops, {})) {
        if (pop) pop->Close();
    }
    m_PopDic.clear();
    m_BagPopDic.clear();
    HidePopMask();
}

void PopMgr::ClearAll() {
    UIRoot& root = UIRoot::Instance();
    // The layer, not the list: a close-up that is fading out has left the list but not the layer.
    for (const Ref<PopBase>& pop : root.m_PopParent->GetAllInChildren<PopBase>()) pop->GetObject().Destroy();
    m_OpenedPops.clear();
    OpenedBagPop = nullptr;
    GameBase::RemoveAllChild(*root.m_BagPopParent);
    root.m_BagPopClose->SetActive(false);
    // The lists are already empty, so this calls no Close on destroyed objects; it clears the
    // registries and hides the masks. ZoomOut then takes the place of Homing, so no room effect is
    // restored afterwards.
    CloseAllPop();
    ZoomOut();
}

}  // namespace Quenby
