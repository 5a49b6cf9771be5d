/*
 * Moves picture keys between the slots of two turntables and compares the result with the answer.
 * Slots are numbered through both tables, the second starting at m_CirNum. A turn or a swap first
 * starts the tweens from the old order, then reorders m_MyKey and m_KeyTrans alike, and then
 * checks. The lists are therefore ahead of the pictures while a move runs.
 */
#include "puzzles/locks/LockRotateBox.h"

#include "core/audio/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "puzzles/locks/LockParts.h"
#include "puzzles/locks/rules/Turntables.h"

namespace Quenby {
namespace {

constexpr float kMoveTime = 0.2f;

}  // namespace

void LockRotateBox::Describe(Class<LockRotateBox, LockBase>& c) {
    c.Field("m_ExchangeTrigger", &LockRotateBox::m_ExchangeTrigger)
        .Field("m_CirNum", &LockRotateBox::m_CirNum)
        .Field("m_Key", &LockRotateBox::m_Key)
        .Field("m_KeyTrans", &LockRotateBox::m_KeyTrans)
        .Field("m_ChangePoint", &LockRotateBox::m_ChangePoint)
        .Field("m_PathTrans", &LockRotateBox::m_PathTrans)
        .Method("ResetTest", &LockRotateBox::ResetTest)
        .Method("Btn_ReStart", &LockRotateBox::Btn_ReStart);
}

void LockRotateBox::CloseInit() {
    // The count is a divisor for the angle of a turn, and twice the count is one for the wrap of
    // the path.
    RequirePositive(m_CirNum, "m_CirNum");
    m_MyKey = CountUpTo(m_KeyTrans.Count());
    for (const Ref<Object>& point : m_PathTrans) m_Path.push_back(point->LocalPosition());
    for (const Ref<Object>& key : m_KeyTrans) m_Sprites.push_back(key->Get<Image>()->GetSprite());
    WireTrigger(m_ExchangeTrigger, {this, &LockRotateBox::Btn_ExchangeTrigger});
    LockBase::CloseInit();
}

void LockRotateBox::SetInteractable(const Images& tables, bool interactable) const {
    for (const Ref<Image>& table : tables) table->Get<Button>()->SetInteractable(interactable);
    m_ExchangeTrigger->Get<Button>()->SetInteractable(interactable);
}

void LockRotateBox::HoldButtons(const Images& tables) {
    SetInteractable(tables, false);
    // Frees both tables, not just those that were held. After a turn the other table was never
    // held, so the two can move at overlapping times.
    After(kMoveTime, [this] { SetInteractable(m_Triggers, true); });
}

void LockRotateBox::Btn_TriggerClick(int table) {
    SoundManager::PlayBtnClick();
    HoldButtons({m_Triggers[table]});
    Tweens::Rotate(m_Triggers[table]->GetObject(), 360.f / static_cast<float>(m_CirNum), kMoveTime, Turn::Added);

    const int points = 2 * m_CirNum, firstPoint = table * points;
    for (int slot = 0; slot < m_CirNum; ++slot) {
        const Ref<Object>& key = m_KeyTrans[table * m_CirNum + slot];
        // The other table's move may have freed the buttons while this key was still on its way.
        Tweens::Complete(key);
        // With 4 slots a table has 8 points. Slot 3 of table 1 passes point 8 + 7 = 15 and ends at
        // 8 + 8 % 8 = 8, which is that table's slot 0.
        const Vec2 between = m_Path[firstPoint + 2 * slot + 1], next = m_Path[firstPoint + (2 * slot + 2) % points];
        Tweens::PathLocal(key, {between, next}, kMoveTime);
    }
    Turntables::Turn(m_MyKey, m_CirNum, table);
    // Has to follow the loop, which finds each key by its old slot, and must match the turn of
    // m_MyKey, or the pictures would no longer agree with the values.
    Turntables::Turn(m_KeyTrans, m_CirNum, table);
    LogInfo("现在的密码: {}", LogText(m_MyKey));
    Check();
}

void LockRotateBox::Btn_ExchangeTrigger() {
    SoundManager::PlayBtnClick();
    HoldButtons(m_Triggers);
    // Only the first slot of each table is swapped. With 4 slots, slot 0 goes from point 0 to 8,
    // and slot 4 from 8 to 0, as each slot takes up two points.
    Carry(0, 0, 2 * m_CirNum);
    Carry(m_CirNum, 2 * m_CirNum, 0);
    Turntables::Exchange(m_MyKey, m_CirNum);
    Turntables::Exchange(m_KeyTrans, m_CirNum);
    Check();
}

void LockRotateBox::Carry(int slot, int fromPoint, int toPoint) {
    const Ref<Object>& key = m_KeyTrans[slot];
    Tweens::Kill(key);
    // A killed tween can leave the key between two slots, so it is put on its own slot before it
    // sets off.
    key->SetLocalPosition(m_Path[fromPoint]);
    Tweens::MoveLocal(key, m_Path[toPoint], kMoveTime);
}

void LockRotateBox::Check() {
    if (m_MyKey == m_Key) LockOpen();
}

void LockRotateBox::ResetTest() {
    m_MyKey = CountUpTo(m_KeyTrans.Count());
    // The objects keep their present order in m_KeyTrans; only their pictures change, so this
    // agrees with the fresh m_MyKey without moving a key.
    for (int slot = 0; slot < m_KeyTrans.Count(); ++slot) m_KeyTrans[slot]->Get<Image>()->SetSprite(m_Sprites[slot]);
    for (const Ref<Image>& table : m_Triggers) {
        // A turn still running would go on changing the angle after it is set to 0.
        Tweens::Kill(table->GetObject());
        table->GetObject().SetAngle(0);
    }
}

void LockRotateBox::Btn_ReStart() {
    SoundManager::PlayBtnClick();
    ResetTest();
}

}  // namespace Quenby
