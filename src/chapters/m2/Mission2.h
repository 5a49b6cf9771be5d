#pragma once

#include "chapters/shared/PlaceMap.h"
#include "game/flow/MissionBase.h"
#include "game/operations/OperationBase.h"

namespace Quenby {

/// Chapter 2: the street, the park, the flat and the bookshop.
class Mission2 : public MissionBase {
public:
    static void Describe(Class<Mission2, MissionBase>& c);

    /// Sets the roundabout turning, a moment after the last of its repairs.
    void CheckCircle();
    void PlayEffectSound(const std::string& name) { GameBase::PlayEffectIfSet(name); }

    Ref<OperationBase> m_CircleEvent;
    /// The keys of the repairs.
    Strings m_GDQOP;
};

class Mission2Map : public PlaceMap {};

}  // namespace Quenby
