#pragma once

#include "puzzles/locks/LockBase.h"

namespace Quenby {

/// Two turntables, which are the triggers, that carry picture keys round; a button swaps a key between them.
class LockRotateBox : public LockBase {
public:
    static void Describe(Class<LockRotateBox, LockBase>& c);

    void Btn_TriggerClick(int table) override;
    void Btn_ExchangeTrigger();
    /// The keys stay where they are, and take the pictures that their slots started with.
    void ResetTest();
    void Btn_ReStart();

    Ref<Image> m_ExchangeTrigger;
    /// The slots of one turntable.
    int m_CirNum = 0;
    /// For each slot, the slot in which its key started: the answer, and as it stands.
    List<int> m_Key, m_MyKey;
    /// The keys, by slot.
    Objects m_KeyTrans;
    /// Templates may set it; nothing reads it.
    List<int> m_ChangePoint;
    /// Beside the keys, round each table: a slot, a point between, the next slot...
    Objects m_PathTrans;

protected:
    void CloseInit() override;

private:
    /// These buttons and the swap button do nothing until the move is over.
    void HoldButtons(const Images& tables);
    void SetInteractable(const Images& tables, bool interactable) const;
    void Carry(int slot, int fromPoint, int toPoint);
    void Check();

    /// The local positions of m_PathTrans.
    List<Vec2> m_Path;
    /// What each slot showed at first.
    List<Shared<Sprite>> m_Sprites;
};

}  // namespace Quenby
