#pragma once

#include "game/flow/MissionBase.h"

namespace Quenby {

/// Chapter 3, the tram and its station.
class Mission3 : public MissionBase {
public:
    static void Describe(Class<Mission3, MissionBase>& c);

    void Open() override;
    /// The player takes the station's plan, which puts the map button on the HUD.
    void Btn_UnlockMap();

    /// The plan, where it hangs in its room.
    Ref<Object> m_MapButton;
};

}  // namespace Quenby
