/*
 * Works two locks that are fed from the bag. The slot lock holds an item index for each slot in
 * m_MyKey, saves each change through SetSlot and rebuilds the slots from the save in CloseInit.
 * The wall keeps the outstanding items and their operations in two parallel lists, which OnPlaced
 * shortens until the count reaches the number needed.
 */
#include "puzzles/locks/LockSetItemBase.h"

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "game/hud/Window_Main.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

void LockSetItemBase::Describe(Class<LockSetItemBase, LockBase>& c) {
    c.Field("m_ItemNames", &LockSetItemBase::m_ItemNames, Names::Item)
        .Field("m_ItemSprites", &LockSetItemBase::m_ItemSprites)
        .Field("m_CanGet", &LockSetItemBase::m_CanGet);
}

void LockSetItemBase::CloseInit() {
    m_MyKey.clear();
    for (int slot = 0; slot < m_Triggers.Count(); ++slot) {
        const int saved = GetInt(SlotKey(slot), kEmpty);
        // A saved number that is no index of m_ItemNames counts as empty, so later lookups of the
        // name stay in range.
        m_MyKey.push_back(m_ItemNames.HasIndex(saved) ? saved : kEmpty);
    }
    // The wiring lets every slot take taps, so it comes before the filled ones stop.
    LockBase::CloseInit();
    ShowFilledSlots();
}

void LockSetItemBase::OpenInit() {
    m_MyKey = CountUpTo(m_Triggers.Count());
    ShowFilledSlots();
    LockBase::OpenInit();
}

void LockSetItemBase::ShowFilledSlots() {
    for (int slot = 0; slot < m_MyKey.Count(); ++slot) {
        if (m_MyKey[slot] == kEmpty) continue;
        DressSlot(slot);
        Extension::Visiable(m_Triggers[slot]);
    }
}

void LockSetItemBase::DressSlot(int slot) {
    Image& picture = *m_Triggers[slot];
    // Without m_CanGet the slot keeps its own picture and stops taking taps, which is what makes
    // the placement final.
    if (!m_CanGet) return picture.SetRaycastTarget(false);
    picture.SetSprite(m_ItemSprites[m_MyKey[slot]]);
    picture.SetNativeSize();
}

void LockSetItemBase::SetSlot(int slot, int item) {
    m_MyKey[slot] = item;
    SaveString(SlotKey(slot), item == kEmpty ? "" : std::to_string(item));
    // For conditions elsewhere: the slot has been used.
    SaveDo(m_OpreationName + "SET" + std::to_string(slot));
}

void LockSetItemBase::Btn_TriggerClick(int slot) {
    if (m_MyKey[slot] != kEmpty) {
        Bag()->GetItemId(m_ItemNames[m_MyKey[slot]], true, true);
        SetSlot(slot, kEmpty);
        Extension::Hide(m_Triggers[slot]);
        return;
    }

    const int item = SelectedAmong(m_ItemNames);
    // Without m_CanGet, item 2 offered to slot 1 is refused here, before the save or the bag is
    // touched.
    if (item < 0 || (!m_CanGet && item != slot)) return;
    SetSlot(slot, item);
    DressSlot(slot);
    Extension::Show(m_Triggers[slot]);
    Bag()->UseItem(true);
    // Only a placement can complete the order; taking an item out has returned above.
    if (m_MyKey == CountUpTo(m_MyKey.Count())) LockOpen();
}

void SetWoodBrickOp::Describe(Class<SetWoodBrickOp, LockBase>& c) {
    c.Field("m_NeedItem", &SetWoodBrickOp::m_NeedItem, Names::Item)
        .Field("m_Op", &SetWoodBrickOp::m_Op)
        .Field("m_nullTip", &SetWoodBrickOp::m_nullTip, Names::Text)
        .Field("m_FailTip", &SetWoodBrickOp::m_FailTip, Names::Text);
}

void SetWoodBrickOp::CloseInit() {
    for (int i = 0; i < m_NeedItem.Count(); ++i) {
        // An operation with a value of 1 or more counts as placed already. The others enter both
        // lists together, so that one index serves for an item and its operation.
        if (m_Op[i]->m_Value() >= 1) {
            ++CurrentIndex;
        } else {
            m_ItemList.push_back(m_NeedItem[i]);
            m_OpList.push_back(m_Op[i]);
        }
    }
    LockBase::CloseInit();
}

void SetWoodBrickOp::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    if (!Bag()->IsSelectItem()) return ShowTopIfSet(m_nullTip);
    for (int i = m_ItemList.Count() - 1; i >= 0; --i) {
        if (!Bag()->IsSelect(m_ItemList[i])) continue;
        SoundManager::PlayBtnClick();
        // The item leaves the bag in the frame that saves the operation, so that quitting cannot part the two.
        m_OpList[i]->CompleteTween({this, [this, operation = m_OpList[i]] { OnPlaced(operation); }});
        return;
    }
    PlayWrongItem();
    ShowTopIfSet(m_FailTip);
}

void SetWoodBrickOp::OnPlaced(const Ref<OperationBase>& operation) {
    // The position is looked up again because another placement may have shortened the lists while
    // this operation was playing.
    const int placed = m_OpList.IndexOf(operation);
    Bag()->DeleteItem(m_ItemList[placed]);
    m_ItemList.RemoveAt(placed);
    m_OpList.RemoveAt(placed);
    // The count rises before the comparison: with three items needed, the third makes it 3 and
    // opens the lock.
    ++CurrentIndex == m_NeedItem.Count() ? LockOpen() : ShowTopIfSet(m_FailTip);
}

}  // namespace Quenby
