/*
 * Collects key presses into an entry as long as the code and compares the two when the confirm key
 * is pressed. CloseInit empties the entry and wires the triggers; after that CurrentIndex marks
 * the next free cell in both m_MyKey and m_Texts.
 */
#include "chapters/shared/CodePad.h"

#include "core/localization/LanguageManager.h"

namespace Quenby {
namespace {

constexpr const char* kConfirmLabel = "151";
constexpr const char* kDeleteLabel = "161";

}  // namespace

void CodePad::Open() {
    LockPhone::Open();
    LabelKeys();
}

void CodePad::LabelKeys() {
    // The first label answers for both: if it is absent or null, neither key is labelled.
    if (m_BtnText.empty() || !m_BtnText[0]) return;
    m_BtnText[0]->SetText(LanguageManager::GetText(kConfirmLabel));
    m_BtnText[1]->SetText(LanguageManager::GetText(kDeleteLabel));
}

void CodePad::CloseInit() {
    EmptyEntry();
    LabelKeys();
    // With 12 triggers, 0 to 9 enter digits, 10 confirms and 11 deletes.
    for (int i = 0; i < ConfirmTrigger(); ++i) WireTrigger(m_Triggers[i], {this, [this, i] { Btn_TriggerClick(i); }});
    WireTrigger(m_Triggers[ConfirmTrigger()], {this, &CodePad::Btn_TriggerConfirm});
    WireTrigger(m_Triggers[DeleteTrigger()], {this, [this] { PasswordBackSpace(); }});
}

void CodePad::EmptyEntry() {
    m_MyKey.assign(m_Key.size(), kNoDigit);
    CurrentIndex = 0;
    for (const Ref<Text>& cell : m_Texts) cell->SetText({});
}

void CodePad::Btn_TriggerClick(int digit) {
    if (IsMissing(m_NeedOp)) return StartChatIfSet(m_ChatID);
    PlayEffectIfSet(m_BtnSound);
    // With a code of four, a fifth press is heard but changes nothing, which keeps the index
    // inside both lists.
    if (CurrentIndex == m_Key.Count()) return;
    m_MyKey[CurrentIndex] = digit;
    m_Texts[CurrentIndex++]->SetText(Face(digit));
}

void CodePad::Btn_TriggerConfirm() {
    if (IsMissing(m_NeedOp)) return;
    PlayEffectIfSet(m_BtnSound);
    CheckVictory() ? LockOpen() : OnWrong();
}

}  // namespace Quenby
