/*
 * Hands the component classes of the game's flow to ClassRegistry in three groups: start-up and
 * logo, chapters with their transitions, and windows.
 */
#include "game/flow/FlowClasses.h"

#include "game/flow/AnimTransition.h"
#include "game/flow/GameManager.h"
#include "game/flow/LogoTransition.h"
#include "game/flow/MissionBase.h"
#include "game/flow/MissionMap.h"
#include "game/flow/MissionSceneBase.h"
#include "game/flow/SkipAnimMgr.h"
#include "game/flow/TransitionBase.h"
#include "game/flow/Window_Notice.h"
#include "game/flow/Window_Review.h"
#include "game/flow/Window_Start.h"
#include "game/flow/Window_Transitions.h"
#include "game/story/MStartOp.h"
#include "game/story/Window_Chat.h"
#include "game/ui/Window_Appraise.h"
#include "game/ui/Window_CW.h"

namespace Quenby {

void RegisterFlowClasses() {
    ClassRegistry::Add<GameManager, LogoTransition, ShineEffect>();
    ClassRegistry::Add<MissionBase, MissionSceneBase, MissionMap, MStartOp, SkipAnimMgr, AnimTransition,
                       TransitionBase>();
    // The window group also takes in classes from outside this folder: Window_Chat from
    // game/story, and Window_CW and Window_Appraise from game/ui.
    ClassRegistry::Add<WindowBase, Window_Start, Window_Review, Window_Notice, Window_Transitions, Window_Chat,
                       Window_CW, Window_Appraise>();
}

}  // namespace Quenby
