/*
 * Hands the types that scenes are built from to ClassRegistry in one function, with one Add call
 * for each family of them. The types are template arguments, so the set is fixed when the program
 * is built. A new type joins by having its header included here and its name put in the list of
 * its family.
 */
#include "game/scene/SceneClasses.h"

#include "game/anim/AnimBase.h"
#include "game/anim/AnimationComponent.h"
#include "game/anim/PlayFrameBySprites.h"
#include "game/effects/PostprocessComponents.h"
#include "game/operations/OperationCheck.h"
#include "game/operations/OperationItem.h"
#include "game/operations/OperationMultipleItems.h"
#include "game/operations/UIDETB.h"
#include "game/scene/DragBase.h"
#include "game/scene/Interactions.h"
#include "game/scene/PanelBase.h"
#include "game/scene/PopBase.h"
#include "game/ui/ScreenAdaptCtrl.h"
#include "game/ui/UIRoot.h"

namespace Quenby {

void RegisterSceneClasses() {
    ClassRegistry::Add<UIRoot, ScreenAdaptCtrl>();
    ClassRegistry::Add<GameBase, PanelBase, MPanelBase, PopBase, BagPopBase, PhoneBagPop, PanelPopBase>();
    ClassRegistry::Add<DragBase, MagnifierBase, ButtonCheck, ComponentChargeChat, ComponentCursorMove,
                       ComponentFloatingText, ComponentLockChat, ComponentMidText, ComponentTipChat,
                       ComponentTipChatPre>();
    // A type left off these lists still compiles, so nothing here warns of the omission.
    ClassRegistry::Add<OperationBase, OperationItem, OperationItemNoPop, OperationItem2, OperationItemTip,
                       OperationItemCount, OperationItemAnim, OperationItemKai, OperationMultiSelect, OperationSound,
                       OperationConnect, OperationItemGroup, OperationMultipleItems, PhoneOperation, OperationCheck,
                       OperationCheck2, OperationCheck3, OperationGroup, UIDETB, ChapterOperationDatas>();
    ClassRegistry::Add<AnimationComponent, EngineAnimComponent, AnimBase, AnimOldMovieFade, PlayFrameBySprites>();
    ClassRegistry::Add<PostprocessMgr, ComponentPostprocessBase, ComponentLightingPostprocess, LPV, HotAir,
                       ParticleMask, TransitionManager>();
}

}  // namespace Quenby
