/*
 * Lets the player pick a place on a chapter's map and travel there. Btn_Click takes a position in
 * m_UnlockInfo, shows that place in the quick-move window and keeps its room number in
 * m_PanelIndex; Btn_Move then asks Refusal and hands the number to the current mission. List
 * positions and room numbers are both plain ints and must not be mixed. Locks and limits are read
 * from DataMgr at each call, so only the drawing waits for RefreMap.
 */
#include "game/hud/QuickMoveMap.h"

#include "core/audio/SoundManager.h"
#include "core/config/Names.h"
#include "core/lib/StringUtil.h"
#include "core/save/DataMgr.h"
#include "engine/scene/World.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionManager.h"
#include "game/hud/Window_Main.h"
#include "game/hud/Window_QuickMove.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PopMgr.h"
#include "game/ui/UIRoot.h"
#include "game/ui/WindowManager.h"

namespace Quenby {
namespace {

struct Statics {
    Ref<MissionBase> mission3;
};

/// 7 in "M2_7_Park"; 0 where the name has no number there.
int CurrentRoomNumber() {
    const Ref<PanelBase>& room = MissionManager::Instance().m_MissionNow->m_CurrentPanel;
    if (!room) return 0;
    const List<std::string> pieces = Split(room->Name(), "_");
    // A name without an underscore has just one piece, hence the index test before the second is
    // read.
    return pieces.HasIndex(1) ? TryParseInt(pieces[1]).value_or(0) : 0;
}

}  // namespace

void QuickMoveMap::QuickMoveUnlockInfo::Describe(Class<QuickMoveUnlockInfo>& c) {
    c.Field("Index", &QuickMoveUnlockInfo::Index)
        .Field("MapName", &QuickMoveUnlockInfo::MapName, Names::Text)
        .Field("Op", &QuickMoveUnlockInfo::Op)
        .Field("trans", &QuickMoveUnlockInfo::trans)
        .Field("Placegroup", &QuickMoveUnlockInfo::Placegroup);
}

void QuickMoveMap::LockPanel::Describe(Class<LockPanel>& c) {
    c.Field("activeObj", &LockPanel::activeObj)
        .Field("unactiveObj", &LockPanel::unactiveObj)
        .Field("UnlockOp", &LockPanel::UnlockOp);
}

void QuickMoveMap::QuickMoveLimitInfo::Describe(Class<QuickMoveLimitInfo>& c) {
    c.Field("indexs", &QuickMoveLimitInfo::indexs)
        .Field("StartOp", &QuickMoveLimitInfo::StartOp)
        .Field("EndOp", &QuickMoveLimitInfo::EndOp);
}

void QuickMoveMap::Describe(Class<QuickMoveMap, Component>& c) {
    c.Field("m_Locks", &QuickMoveMap::m_Locks)
        .Field("m_UnlockInfo", &QuickMoveMap::m_UnlockInfo)
        .Field("m_ForbidTrans", &QuickMoveMap::m_ForbidTrans)
        .Field("m_LimitInfos", &QuickMoveMap::m_LimitInfos)
        .Method("Btn_Click", &QuickMoveMap::Btn_Click)
        .Method("Btn_Move", &QuickMoveMap::Btn_Move)
        .Method("Btn_OpenPanelTest", &QuickMoveMap::Btn_OpenPanelTest);
}

Ref<MissionBase>& QuickMoveMap::Mission3() { return PerWorld<Statics>().mission3; }

// Also drops the selection, so Btn_Move refuses until a place is clicked again.
void QuickMoveMap::RefreMap() {
    m_PanelIndex = kNoPlace;
    for (const LockPanel& lock : m_Locks) {
        const bool isUnlocked = DataMgr::IsDo(lock.UnlockOp);
        lock.activeObj->SetActive(isUnlocked);
        if (lock.unactiveObj) lock.unactiveObj->SetActive(!isUnlocked);
    }
}

Vec2 QuickMoveMap::GetPlayerPos() const {
    // Matches Index alone, not Placegroup; a room without a row of its own gives the zero
    // position.
    const auto place = std::ranges::find(m_UnlockInfo, CurrentRoomNumber(), &QuickMoveUnlockInfo::Index);
    return place == m_UnlockInfo.end() ? Vec2(0) : place->trans->LocalPosition();
}

// If two rows share a room, one done key is enough; a room without a row cannot be moved to.
bool QuickMoveMap::CheckMove(int index) const {
    return std::ranges::any_of(m_UnlockInfo, [index](const QuickMoveUnlockInfo& place) {
        return place.Index == index && DataMgr::IsDo(place.Op);
    });
}

bool QuickMoveMap::CheckLimit(int index) const {
    LogInfo("检查{}", index);
    return std::ranges::any_of(m_LimitInfos, [index](const QuickMoveLimitInfo& limit) {
        // An empty end key is not looked up and counts as not reached. With indexs 4 and 5 and the
        // start key done, both rooms stay limited until the end key is done as well.
        const bool hasEnded = !limit.EndOp.empty() && DataMgr::IsDo(limit.EndOp);
        return limit.indexs.Contains(index) && DataMgr::IsDo(limit.StartOp) && !hasEnded;
    });
}

void QuickMoveMap::Btn_Click(int index) {
    const QuickMoveUnlockInfo& place = m_UnlockInfo[index];
    SoundManager::PlayBtnClick();
    UIRoot::Instance().ShowTop(place.MapName);
    // Returns before the selection changes, so a place clicked earlier remains the one that
    // Btn_Move goes to.
    if (place.Placegroup.Contains(CurrentRoomNumber())) return;

    const bool isLimited = CheckLimit(place.Index);
    WindowManager::Instance()
        .OpenWindow<Window_QuickMove>(WindowName::Window_QuickMove)
        ->Select(place.trans->LocalPosition(), place.Index, isLimited);
    // Init and RefreMap reset this number, so it is stored after the window has opened. A limited
    // place is stored too, and Btn_Move refuses it.
    m_PanelIndex = place.Index;
}

// The order picks the message: a place both limited and locked reports 178, not 177. In room
// M2_7_Park with 7 selected, the answer is 175 whatever the keys say.
const char* QuickMoveMap::Refusal() const {
    if (m_PanelIndex < 0) return "176";
    if (m_PanelIndex == CurrentRoomNumber()) return "175";
    if (CheckLimit(m_PanelIndex)) return "178";
    return CheckMove(m_PanelIndex) ? nullptr : "177";
}

void QuickMoveMap::Btn_Move() {
    if (const char* refusal = Refusal()) {
        SoundManager::PlayBtnClick();
        return UIRoot::Instance().ShowTop(refusal);
    }
    PopMgr& pops = PopMgr::Instance();
    pops.CloseBagPop();
    pops.CloseAllPop();
    pops.Homing();
    WindowManager::Instance().CloseWindow(WindowName::Window_QuickMove);
    MissionManager::Instance().m_MissionNow->Btn_NextMPanel(m_PanelIndex);
}

// Takes a room number, not a list position, and does not ask Refusal.
void QuickMoveMap::Btn_OpenPanelTest(int index) {
    (Mission3() ? Mission3() : MissionManager::Instance().m_MissionNow)->Btn_NextMPanel(index);
    WindowManager::Instance().CloseWindow(WindowName::Window_QuickMove);
    UIRoot::Instance().Btn_ClosePop();
    UIRoot::Instance().Btn_CloseBagPop();
    Window_Main::GetWindow()->CloseWindowItemHint();
}

}  // namespace Quenby
