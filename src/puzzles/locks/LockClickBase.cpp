#include "puzzles/locks/LockClickBase.h"

#include "engine/tween/Tweens.h"

namespace Quenby {

SequenceLock::Verdict SequenceLock::Enter(int symbol) {
    m_MyKey += std::to_string(symbol);
    if (m_MyKey.size() < m_Key.size()) return Verdict::TooShort;
    if (m_MyKey == m_Key) return Verdict::Right;
    m_MyKey.clear();
    return Verdict::Wrong;
}

void LockClickBase::Btn_TriggerClick(int index) {
    const Verdict verdict = Enter(index);
    if (verdict == Verdict::Right) LockOpen();
    if (verdict == Verdict::Wrong) Blink();
}

void LockClickBase::Blink() {
    constexpr float kHalfBlink = 0.1f;
    constexpr int kHalfBlinks = 4;
    for (const Ref<Image>& trigger : m_Triggers) {
        trigger->SetRaycastTarget(false);
        Tweens::Tint(trigger, Color::Black(), kHalfBlink)
            .SetLoops(kHalfBlinks, LoopType::Yoyo)
            .OnComplete({this, [this, trigger] { trigger->SetRaycastTarget(AcceptsInput()); }});
    }
}

}  // namespace Quenby
