#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace Quenby {

/// One place on a chapter's map.
struct HideMapInfo {
    static void Describe(Class<HideMapInfo>& c);

    /// An operation key, or the name of a room or sub-scene.
    std::string m_PlaceName;
    /// Shown once the place is reached, and, if there is one, shown until then.
    Ref<Object> ActiveObjs, UnactiveObjs;
};

/// Shows those pieces of a chapter's map that the player has reached.
class MissionMap : public Component {
public:
    static void Describe(Class<MissionMap, Component>& c);

protected:
    void OnEnable() override;

private:
    List<HideMapInfo> m_Infos;
};

}  // namespace Quenby
