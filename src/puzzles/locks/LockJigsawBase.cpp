/*
 * Runs a jigsaw whose pieces keep their own state in the save data. Both ways of starting the lock
 * note the pieces' template positions and then let each piece restore itself. A drop saves the
 * position, snaps the piece in if it is close, and then has the lock check whether all are
 * complete. The save keys are built on m_KeyName, so Init has to run before anything that saves.
 */
#include "puzzles/locks/LockJigsawBase.h"

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "core/save/GameDataManager.h"
#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"

namespace Quenby {

void LockJigsawBase::Describe(Class<LockJigsawBase, LockBase>& c) {
    c.Field("m_Parts", &LockJigsawBase::m_Parts)
        .Field("m_PartName", &LockJigsawBase::m_PartName)
        .Field("m_NeedSetAll", &LockJigsawBase::m_NeedSetAll)
        .Method("Btn_SetPart", &LockJigsawBase::Btn_SetPart)
        .Method("ReStart", &LockJigsawBase::ReStart)
        .Method("Btn_ReStart", &LockJigsawBase::Btn_ReStart);
}

void LockJigsawBase::InitParts() {
    // m_InitPos runs parallel to m_Parts, and ReStart relies on the same index in both.
    for (const auto& part : m_Parts) {
        m_InitPos.push_back(part->GetObject().AnchoredPosition());
        part->Init();
    }
}

void LockJigsawBase::CloseInit() {
    InitParts();
    LockBase::CloseInit();
}

void LockJigsawBase::OpenInit() {
    InitParts();
    LockBase::OpenInit();
}

void LockJigsawBase::ChargeCorrect() {
    if (std::ranges::all_of(m_Parts, [](const auto& part) { return part->m_Complete(); })) LockOpen();
}

void LockJigsawBase::PlayOpening() {
    for (const auto& part : m_Parts) part->Complete();
    GiveRewards();
}

void LockJigsawBase::Btn_SetPart() {
    for (int i = 0; i < m_Parts.Count(); ++i) {
        if (!Bag()->IsSelect(ItemNameOf(i))) continue;
        m_Parts[i]->PutOnBoard();
        Bag()->UseItem(true);
        return;
    }
}

void LockJigsawBase::ReStart() {
    for (int i = 0; i < m_Parts.Count(); ++i) {
        Object& piece = m_Parts[i]->GetObject();
        // A snap still under way would pull the piece back to its place. The move comes before
        // ResetPos, which saves the position where the piece stands.
        Tweens::Kill(piece);
        piece.SetAnchoredPosition(m_InitPos[i]);
        m_Parts[i]->ResetPos();
    }
}

void LockJigsawBase::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ReStart();
}

void JigsawPart::Describe(Class<JigsawPart, DragBase>& c) {
    c.Field("m_Controller", &JigsawPart::m_Controller)
        .Field("m_RegionPos", &JigsawPart::m_RegionPos)
        .Field("m_MistakeValue", &JigsawPart::m_MistakeValue);
}

// A piece that is still in the bag matches neither branch and stays as the template has it.
void JigsawPart::Init() {
    DragBase::Init();
    m_Trigger = Get<Image>();
    m_KeyName = m_Controller->Name() + Name();
    // Checked first, because the saved position is where the piece was dropped, up to
    // m_MistakeValue off its place.
    if (DataMgr::IsDo(m_KeyName + "Complete")) {
        m_IsComplete = true;
        Extension::Visiable(m_Trigger, false);
        m_trans->SetAnchoredPosition(m_RegionPos);
    } else if (!m_Controller->m_NeedSetAll || DataMgr::IsDo("Set" + m_KeyName)) {
        Extension::Visiable(m_Trigger, true);
        const Vec2 start = m_trans->AnchoredPosition();
        m_trans->SetAnchoredPosition(
            {DataMgr::GetFloat(m_KeyName + "PosX", start.x), DataMgr::GetFloat(m_KeyName + "PosY", start.y)});
    }
}

void JigsawPart::PutOnBoard() {
    DataMgr::SaveDo("Set" + m_KeyName);
    Extension::Show(m_Trigger, !m_IsComplete);
    GetObject().SetAsLastSibling();
}

void JigsawPart::OnDrag(const PointerEvent& event) {
    DragBase::OnDrag(event);
    GetObject().SetAsLastSibling();
}

void JigsawPart::OnEndDrag(const PointerEvent& event) {
    SavePosition();
    // Complete sets m_IsComplete at once, so the lock's check that follows counts this piece while
    // it is still sliding.
    ChargeCorrect();
    m_Controller->ChargeCorrect();
}

void JigsawPart::SavePosition() const {
    DataMgr::SaveFloat(m_KeyName + "PosX", m_trans->AnchoredPosition().x);
    DataMgr::SaveFloat(m_KeyName + "PosY", m_trans->AnchoredPosition().y);
}

bool JigsawPart::ChargeCorrect() {
    // The tolerance is a square and its edge counts: with 10, a piece off by (10, 4) snaps in and
    // one off by (3, 11) stays loose.
    const Vec2 off = glm::abs(m_trans->AnchoredPosition() - m_RegionPos);
    if (off.x > m_MistakeValue || off.y > m_MistakeValue) return false;
    Complete();
    return true;
}

void JigsawPart::Complete() {
    constexpr float kSnapTime = 0.1f;
    DataMgr::SaveDo(m_KeyName + "Complete");
    // A skip completes pieces that never came onto the board.
    Extension::Visiable(m_Trigger, false);
    Tweens::MoveAnchored(m_trans, m_RegionPos, kSnapTime);
    m_IsComplete = true;
}

void JigsawPart::ResetPos() {
    m_IsComplete = false;
    Extension::Visiable(m_Trigger, true);
    // Otherwise Init would show the piece as complete next time. The Set key stays, so a piece
    // from the bag need not be put down again.
    GameDataManager::DeleteMissionData(m_KeyName + "Complete");
    SavePosition();
}

}  // namespace Quenby
