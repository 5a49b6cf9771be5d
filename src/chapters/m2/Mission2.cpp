/*
 * Exposes the chapter's mission to templates, and starts m_CircleEvent once each key in m_GDQOP is
 * done.
 */
#include "chapters/m2/Mission2.h"

#include "game/operations/LinkedOperations.h"

namespace Quenby {

void Mission2::Describe(Class<Mission2, MissionBase>& c) {
    c.Field("m_CircleEvent", &Mission2::m_CircleEvent)
        .Field("m_GDQOP", &Mission2::m_GDQOP)
        .Method("CheckCircle", &Mission2::CheckCircle)
        .Method("PlayEffectSound", &Mission2::PlayEffectSound, Names::Sound);
}

void Mission2::CheckCircle() {
    constexpr float kPause = 0.7f;
    if (m_CircleEvent->m_Value() > 0 || !GameBase::AllDone(m_GDQOP)) return;
    // Two calls within the 0.7 seconds can both pass the check above, hence RunIfUndone after the
    // pause.
    AfterUnderWay(kPause, m_CircleEvent->m_OperationName, [this] { RunIfUndone(m_CircleEvent); });
}

}  // namespace Quenby
