/*
 * Shows the chapter's map and marks on it where the player is and which place is picked. Init
 * loads the map once, and each Open clears the last pick and places the player's cursor afresh.
 * Select then moves the second cursor, and CheckForbid decides from the picked index and isLimit
 * whether the forbidden mark shows. The cursors bob on endless tweens, which run until Close or a
 * new position ends them.
 */
#include "game/hud/Window_QuickMove.h"

#include "core/assets/AssetBundleManager.h"
#include "core/lib/EngineExtensions.h"
#include "core/save/DataMgr.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/flow/MissionManager.h"
#include "game/ui/UIRoot.h"

namespace Quenby {
namespace {

constexpr float kBobHeight = 10, kBobTime = 0.33f;

// Swings the cursor between its place and 10 units higher, 0.33 s each way: at y 50 it moves
// between 50 and 60. The old tween has to go first, or it would keep moving the cursor around its
// former height.
void BobAt(Object& cursor, Vec2 position) {
    Tweens::Kill(cursor);
    cursor.SetLocalPosition(position);
    Tweens::MoveLocalY(cursor, position.y + kBobHeight, kBobTime).SetLoops(kEndless, LoopType::Yoyo);
}

}  // namespace

void Window_QuickMove::Describe(Class<Window_QuickMove, WindowBase>& c) {
    c.Field("m_PlayerCursor", &Window_QuickMove::m_PlayerCursor)
        .Field("m_Cursor", &Window_QuickMove::m_Cursor)
        .Field("m_Container", &Window_QuickMove::m_Container)
        .Field("m_ForbidImg", &Window_QuickMove::m_ForbidImg);
}

void Window_QuickMove::Init(WindowName name) {
    WindowBase::Init(name);
    InitMap();
}

void Window_QuickMove::InitMap() {
    // Clears the container first, so that a repeated call does not stack two maps.
    RemoveAllChild(*m_Container);
    const std::string name = fmt::format("Mission{}QuickMove", DataMgr::NowChapter());
    const auto map = AssetBundleManager::LoadAsset<Template>(MissionManager::LoadNowChapterAsset("prefabs"), name);
    if (!map) Fail("the chapter has no map {}", name);
    m_QuickMove = map->Instantiate(m_Container.Get()).Get<QuickMoveMap>();
    m_QuickMove->Init();
    // Each map says where its forbidden mark belongs, so the position is read from the map just
    // made.
    m_ForbidPos = m_QuickMove->m_ForbidTrans->LocalPosition();
}

void Window_QuickMove::Open() {
    WindowBase::Open();
    // The pick is cleared before CheckForbid, which would otherwise judge the place from the last
    // opening.
    m_PanelIndex = QuickMoveMap::kNoPlace;
    isLimit = false;
    m_Cursor->SetActive(false);
    RefreIcon();
    CheckForbid();
}

void Window_QuickMove::Close() {
    WindowBase::Close();
    Tweens::Kill(m_PlayerCursor);
    Tweens::Kill(m_Cursor);
}

void Window_QuickMove::RefreIcon() {
    m_QuickMove->RefreMap();
    BobAt(*m_PlayerCursor, m_QuickMove->GetPlayerPos());
}

void Window_QuickMove::Select(Vec2 pos, int index, bool islimit) {
    m_PanelIndex = index;
    m_PointerPos = pos;
    isLimit = islimit;
    m_Cursor->SetActive(true);
    BobAt(*m_Cursor, m_PointerPos);
    CheckForbid();
}

void Window_QuickMove::CheckForbid() {
    m_ForbidImg->GetObject().SetLocalPosition(m_ForbidPos);
    // A negative index means that nothing is picked, and the map is then not asked. A limited
    // place shows the mark whatever CheckMove would say.
    m_ForbidImg->SetEnabled(m_PanelIndex >= 0 && (isLimit || !m_QuickMove->CheckMove(m_PanelIndex)));
}

void Window_QuickMove::QuickMoveFail() { UIRoot::Instance().ShowTop("175"); }

}  // namespace Quenby
