#pragma once

// The locks that are worked with bag items.

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Slots, which are the triggers, for bag items. It opens when slot k holds item k. The slots are saved.
class LockSetItemBase : public LockBase {
public:
    static constexpr int kEmpty = -1;

    static void Describe(Class<LockSetItemBase, LockBase>& c);

    void Btn_TriggerClick(int slot) override;

    Strings m_ItemNames;
    /// With m_CanGet: the picture of each item.
    List<Shared<Sprite>> m_ItemSprites;
    /// Any item goes into any slot, and comes out again. Without it a slot takes only its own, for good.
    bool m_CanGet = false;
    /// The item in each slot.
    List<int> m_MyKey;

protected:
    void CloseInit() override;
    void OpenInit() override;

private:
    std::string SlotKey(int slot) const { return m_OpreationName + "Set" + std::to_string(slot); }
    void SetSlot(int slot, int item);
    /// All but its fading in.
    void DressSlot(int slot);
    void ShowFilledSlots();
};

/// A wall that takes bag items by taps on its own picture. Each completes an operation, and the last opens the lock.
class SetWoodBrickOp : public LockBase, public PointerClickHandler {
public:
    static void Describe(Class<SetWoodBrickOp, LockBase>& c);

    void OnPointerClick(const PointerEvent& event) override;

    Strings m_NeedItem;
    /// One for each item.
    List<Ref<OperationBase>> m_Op;
    /// The tips for a tap without an item, and for any use of one that leaves the wall unfinished.
    std::string m_nullTip, m_FailTip;
    /// The items still to come.
    Strings m_ItemList;

protected:
    void CloseInit() override;

private:
    void OnPlaced(const Ref<OperationBase>& operation);

    /// The operations of m_ItemList.
    List<Ref<OperationBase>> m_OpList;
    /// How many are in place.
    int CurrentIndex = 0;
};

}  // namespace Quenby
