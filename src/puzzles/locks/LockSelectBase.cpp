/*
 * Turns taps into entries for three locks: a set of pressed buttons, a row of numbers put in order
 * by swapping, and a grid of lights. Each lock keeps its own record of the entry, recolours the
 * tapped trigger and calls LockOpen once the record matches the answer. OpenInit gives each its
 * solved look instead.
 */
#include "puzzles/locks/LockSelectBase.h"

#include "core/audio/SoundManager.h"
#include "core/lib/Extension.h"
#include "engine/tween/Tweens.h"
#include "puzzles/locks/LockParts.h"

namespace Quenby {

void LockSelectBase::Describe(Class<LockSelectBase, LockBase>& c) { c.Field("m_Key", &LockSelectBase::m_Key); }

void LockSelectBase::OpenInit() {
    // Opened, it shows the keys that opened it pressed and the others up, as they were left when it was solved.
    for (int i = 0; i < m_Triggers.Count(); ++i) m_Triggers[i]->SetColor(m_Key.Contains(i) ? kGrey : Color::White());
    LockBase::OpenInit();
}

void LockSelectBase::Btn_TriggerClick(int index) {
    // Removing first tells whether the button was down, so no index is ever listed twice by taps.
    // Order does not count: with m_Key {2, 0}, tapping 0 and then 2 opens the lock.
    const bool wasDown = m_MyKey.Remove(index);
    if (!wasDown) m_MyKey.push_back(index);
    m_Triggers[index]->SetColor(wasDown ? Color::White() : kGrey);
    if (std::ranges::is_permutation(m_MyKey, m_Key)) LockOpen();
}

void LockSwapBase::Describe(Class<LockSwapBase, LockBase>& c) {
    c.Field("m_Texts", &LockSwapBase::m_Texts)
        .Field("m_Keys", &LockSwapBase::m_Keys)
        .Field("m_MyKey", &LockSwapBase::m_MyKey);
}

void LockSwapBase::OpenInit() {
    LockBase::OpenInit();
    for (const Ref<Text>& text : m_Texts) Extension::InVisiable(text);
}

bool LockSwapBase::Accepts(const List<int>& arrangement) const {
    std::string written;
    // The numbers are joined without a separator, so {3, 1, 2} is looked up as "312" and m_Keys
    // must be written the same way.
    for (const int number : arrangement) written += std::to_string(number);
    return m_Keys.Contains(written);
}

void LockSwapBase::Btn_TriggerClick(int index) {
    if (m_NowSelect < 0) {
        m_NowSelect = index;
        m_Triggers[index]->SetColor(kGrey);
        return;
    }
    // The mark is cleared before the swap, so the next tap starts a new pair. Tapping the marked
    // place again swaps it with itself, which only takes the mark off.
    const int marked = std::exchange(m_NowSelect, -1);
    std::swap(m_MyKey[marked], m_MyKey[index]);
    for (const int place : {marked, index}) m_Texts[place]->SetText(std::to_string(m_MyKey[place]));
    m_Triggers[marked]->SetColor(Color::White());
    if (Accepts(m_MyKey)) LockOpen();
}

void LockSwapBase::PlayOpening() {
    GiveRewards();
    for (const Ref<Text>& text : m_Texts) Extension::Hide(text);
}

void LockUnorderClick::Describe(Class<LockUnorderClick, LockBase>& c) {
    c.Field("m_Col", &LockUnorderClick::m_Col)
        .Field("m_Row", &LockUnorderClick::m_Row)
        .Field("m_Key", &LockUnorderClick::m_Key);
}

void LockUnorderClick::CloseInit() {
    RequirePositive(m_Col, "m_Col");
    RequirePositive(m_Row, "m_Row");
    // The grid and the count of lit cells are reset together, because the click handler only
    // adjusts the count by one.
    m_KeyMap.assign(m_Row, List<int>(m_Col, 0));
    m_ClickTimes = 0;
    LockBase::CloseInit();
}

void LockUnorderClick::OpenInit() {
    for (const KeyInfo& cell : m_Key) m_Triggers[cell.Y * m_Col + cell.X]->SetColor(Color::White());
    LockBase::OpenInit();
}

bool LockUnorderClick::IsWanted(int index) const {
    return std::ranges::any_of(m_Key, [&](const KeyInfo& cell) { return cell.Y * m_Col + cell.X == index; });
}

void LockUnorderClick::Btn_TriggerClick(int index) {
    constexpr float kSwitchTime = 0.1f;
    SoundManager::PlayBtnClick();
    const bool lights = !IsLit(index);
    m_KeyMap[index / m_Col][index % m_Col] = lights ? 1 : 0;
    m_ClickTimes += lights ? 1 : -1;
    Tweens::Tint(m_Triggers[index], lights ? Color::White() : kUnlit, kSwitchTime);

    const auto isLit = [this](const KeyInfo& cell) { return m_KeyMap[cell.Y][cell.X] == 1; };
    // An equal count plus every wanted cell lit means that no other cell is lit. This relies on
    // m_Key naming no cell twice.
    if (m_ClickTimes == m_Key.Count() && std::ranges::all_of(m_Key, isLit)) LockOpen();
}

}  // namespace Quenby
