#pragma once

#include "chapters/shared/PlaceMap.h"
#include "game/flow/MissionBase.h"
#include "puzzles/locks/LockSchoolBag.h"

namespace Quenby {

/// Chapter 1, the school.
class Mission1 : public MissionBase, public SchoolBagKeyHolder {
public:
    static void Describe(Class<Mission1, MissionBase>& c) {
        c.Method("PlayEffect", &Mission1::PlayEffect, Names::Sound);
    }

    /// There is no code until the bag's lock draws one, which a solved lock never does.
    Mission1() { m_SchoolBagKey.clear(); }

    void PlayEffect(const std::string& soundName) { GameBase::PlayEffectIfSet(soundName); }
};

class Mission1Map : public PlaceMap {};

}  // namespace Quenby
