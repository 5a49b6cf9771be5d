#pragma once

#include "game/flow/MissionBase.h"
#include "game/operations/OperationBase.h"
#include "game/scene/PanelBase.h"

namespace Quenby {

/// Chapter 4, the village.
class Mission4 : public MissionBase {
public:
    static void Describe(Class<Mission4, MissionBase>& c);

    /// The way back from the cave. The first time, an operation plays on arrival.
    void Cave2Village();
    /// Reminds a player who could end the story, and is walking away from it.
    void EndTip();

    Ref<OperationBase> m_Cave2VillOp;
    std::string m_EndTipPreOp;
    /// The room in which the reminder never plays.
    Ref<MPanelBase> m_ExceptPanel;
    std::string m_EndTipChat;
};

}  // namespace Quenby
