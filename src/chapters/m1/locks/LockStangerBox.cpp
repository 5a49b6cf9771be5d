/*
 * Advances each ring but the tapped one, and tests the answer only after the loop, so a
 * half-turned state cannot open the lock.
 */
#include "chapters/m1/locks/LockStangerBox.h"

#include <fmt/ranges.h>

namespace Quenby {

void LockStangerBox::Btn_TriggerClick(int held) {
    PlayStepSound();
    for (int ring = 0; ring < m_MyKey.Count(); ++ring) {
        if (ring == held) continue;
        Advance(ring);
        ShowStep(ring);
    }
    LogInfo("Password:{}", fmt::join(m_MyKey, ","));
    if (IsRight()) LockOpen();
}

}  // namespace Quenby
