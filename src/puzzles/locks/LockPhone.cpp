/*
 * Takes a code digit by digit and judges it when the last cell is filled. A tap writes the digit
 * to m_MyKey and to the text at CurrentIndex; the last one compares m_MyKey with m_Key and either
 * opens the lock after a pause or runs Refuse, which ends in ClearEntry. The hidden door puts a
 * condition of its own before the digits and adds a timed start for the display.
 */
#include "puzzles/locks/LockPhone.h"

#include "engine/tween/Tweens.h"
#include "game/hud/Window_Main.h"
#include "game/operations/LinkedOperations.h"

namespace Quenby {

void LockPhone::Describe(Class<LockPhone, LockBase>& c) {
    c.Field("m_Key", &LockPhone::m_Key)
        .Field("m_Texts", &LockPhone::m_Texts)
        .Field("m_WaitTime", &LockPhone::m_WaitTime)
        .Field("IsChangeColor", &LockPhone::IsChangeColor)
        .Field("m_ChangeColor", &LockPhone::m_ChangeColor)
        .Field("m_NeedOp", &LockPhone::m_NeedOp)
        .Field("m_ChatID", &LockPhone::m_ChatID, Names::Paragraph)
        .Field("m_OpenOps", &LockPhone::m_OpenOps)
        .Field("m_DeleteItemPreOp", &LockPhone::m_DeleteItemPreOp)
        .Field("m_LimitDeleteItem", &LockPhone::m_LimitDeleteItem, Names::Item)
        .Field("m_BtnSound", &LockPhone::m_BtnSound, Names::Sound);
}

void LockPhone::CloseInit() {
    m_MyKey.assign(m_Key.size(), kNoDigit);
    CurrentIndex = 0;
    // The last trigger is left out, as it takes a digit back. Btn_TriggerClick is virtual, so in
    // LockArtRoomHiddenDoor these taps reach its own version.
    for (int digit = 0; digit < m_Triggers.Count() - 1; ++digit) {
        WireTrigger(m_Triggers[digit], {this, [this, digit] { Btn_TriggerClick(digit); }});
    }
    WireTrigger(m_Triggers.back(), {this, &LockPhone::PasswordBackSpace});
}

void LockPhone::OpenInit() {
    LockBase::OpenInit();
    ResumeLinked(*this, m_OpenOps);
}

void LockPhone::Btn_TriggerClick(int digit) {
    constexpr float kPause = 0.5f;
    if (IsMissing(m_NeedOp)) return StartChatIfSet(m_ChatID);
    PlayEffectIfSet(m_BtnSound);
    m_MyKey[CurrentIndex] = digit;
    m_Texts[CurrentIndex]->SetText(std::to_string(digit));
    // CurrentIndex stops at the last cell: with four digits it goes 0, 1, 2, 3, and the tap at 3
    // is judged.
    if (CurrentIndex < m_Key.Count() - 1) {
        ++CurrentIndex;
    } else if (m_MyKey == m_Key) {
        OpenAfter(kPause);
    } else {
        Refuse();
    }
}

void LockPhone::PasswordBackSpace() {
    if (IsMissing(m_NeedOp)) return;
    PlayEffectIfSet(m_BtnSound);
    // CurrentIndex is one past the last digit entered, so it steps back before the cell is
    // cleared. With nothing entered it stays at 0.
    CurrentIndex = std::max(CurrentIndex - 1, 0);
    m_MyKey[CurrentIndex] = kNoDigit;
    m_Texts[CurrentIndex]->SetText("");
}

void LockPhone::Refuse() {
    // No digit may come in before ClearEntry has run, as CurrentIndex still points at the last
    // cell.
    RayCastImages(m_Triggers, false);
    if (IsChangeColor) {
        for (const Ref<Text>& cell : m_Texts) cell->SetColor(m_ChangeColor);
    }
    BlockFor(m_WaitTime, Blocker::UI, {this, &LockPhone::ClearEntry});
}

void LockPhone::ClearEntry() {
    CurrentIndex = 0;
    m_MyKey.assign(m_Key.size(), kNoDigit);
    for (const Ref<Text>& cell : m_Texts) {
        cell->SetText("");
        cell->SetColor(Color::Black());
    }
    RayCastImages(m_Triggers, AcceptsInput());
}

void LockPhone::PlayOpening() {
    if (!m_LimitDeleteItem.empty() && AllDone(m_DeleteItemPreOp)) Bag()->DeleteItem(m_LimitDeleteItem);
    for (const auto& operation : m_OpenOps) operation->DoCompleteTween();
    GiveRewards();
}

void LockArtRoomHiddenDoor::Describe(Class<LockArtRoomHiddenDoor, LockPhone>& c) {
    c.Field("m_PreOp", &LockArtRoomHiddenDoor::m_PreOp)
        .Method("ActivateAnimStart", &LockArtRoomHiddenDoor::ActivateAnimStart);
}

void LockArtRoomHiddenDoor::Btn_TriggerClick(int digit) {
    AllDone(m_PreOp) ? LockPhone::Btn_TriggerClick(digit) : StartChatIfSet(m_ChatID);
}

void LockArtRoomHiddenDoor::ShowCells(const std::string& text, float fadeTime) {
    for (const Ref<Text>& cell : m_Texts) {
        cell->SetText(text);
        Tweens::Fade(cell, 1, fadeTime);
    }
}

void LockArtRoomHiddenDoor::ActivateAnimStart() {
    constexpr float kFlashFade = 0.2f, kFlashEnd = 0.5f, kKeysAt = 0.8f, kLastFade = 0.1f;
    ShowCells("0", kFlashFade);
    After(kFlashEnd, [this] {
        for (const Ref<Text>& cell : m_Texts) Tweens::Fade(cell, 0, kFlashFade);
    });
    After(kKeysAt, [this] {
        // The flash has faded by 0.5 + 0.2 = 0.7 seconds. The cells, now empty, go back to full
        // alpha, or the digits typed later would not be seen.
        ShowCells("", kLastFade);
        for (const Ref<Image>& key : m_Triggers) key->GetObject().SetActive(true);
    });
}

}  // namespace Quenby
