#pragma once

#include "game/scene/GameBase.h"

namespace Quenby {

/// The markers of a chapter's map. Each shows once its key is done, or while the player is in the room of its name.
class PlaceMap : public Component {
public:
    static void Describe(Class<PlaceMap, Component>& c);

    Strings m_PlaceName;
    Objects m_Objs;

protected:
    void OnEnable() override;
};

}  // namespace Quenby
