/*
 * Judges a run of taps against a string and shows its progress on the buttons. Enter appends each
 * tap to m_MyKey and gives a verdict only at full length; Btn_TriggerClick turns that into a
 * darkened button, an opening or a blink.
 */
#include "puzzles/locks/LockClickBase.h"

#include "engine/tween/Tweens.h"

namespace Quenby {

SequenceLock::Verdict SequenceLock::Enter(int symbol) {
    m_MyKey += std::to_string(symbol);
    // Lengths are in characters, not taps: index 10 adds two.
    if (m_MyKey.size() < m_Key.size()) return Verdict::TooShort;
    if (m_MyKey == m_Key) return Verdict::Right;
    m_MyKey.clear();
    return Verdict::Wrong;
}

void LockClickBase::Btn_TriggerClick(int index) {
    const Verdict verdict = Enter(index);
    if (verdict != Verdict::Wrong) PushIn(index);
    if (verdict == Verdict::Right) LockOpen();
    if (verdict == Verdict::Wrong) Blink();
}

void LockClickBase::PushIn(int index) {
    constexpr float kPushedIn = 0.6f;
    // Taken before the first darkening, so that PopOut restores the undarkened colours.
    if (m_OwnColours.empty()) {
        for (const Ref<Image>& trigger : m_Triggers) m_OwnColours.push_back(trigger->GetColor());
    }
    const Color own = m_OwnColours[index];
    m_Triggers[index]->SetColor(Color{own.r * kPushedIn, own.g * kPushedIn, own.b * kPushedIn, own.a});
}

void LockClickBase::PopOut() {
    for (int i = 0; i < m_OwnColours.Count(); ++i) m_Triggers[i]->SetColor(m_OwnColours[i]);
}

void LockClickBase::Blink() {
    PopOut();
    constexpr float kHalfBlink = 0.1f;
    // An even number, so the yoyo ends on the button's own colour after 4 * 0.1 = 0.4 seconds.
    constexpr int kHalfBlinks = 4;
    for (const Ref<Image>& trigger : m_Triggers) {
        trigger->SetRaycastTarget(false);
        Tweens::Tint(trigger, Color::Black(), kHalfBlink)
            .SetLoops(kHalfBlinks, LoopType::Yoyo)
            .OnComplete({this, [this, trigger] { trigger->SetRaycastTarget(AcceptsInput()); }});
    }
}

}  // namespace Quenby
