/*
 * Makes the developer tools known by class: DevBase_Main goes to DevUtility, from which
 * DevGUIRenderer::Init creates the panel's contributions, and the components go to ClassRegistry.
 * It has to run before that Init.
 */
#include "dev/DevClasses.h"

#include "dev/menu/DebugTest.h"
#include "dev/menu/GiveWindows.h"
#include "dev/panel/DevBase_Main.h"
#include "dev/panel/DevUtility.h"
#include "dev/scenes/CosTest.h"
#include "dev/scenes/SdkTest.h"
#include "dev/scenes/TestScripts.h"

namespace Quenby {

void RegisterDevClasses() {
    Develope::DevUtility::Register<DevBase_Main>();
    ClassRegistry::Add<Pop_ArchivName, Pop_ArchivList, Pop_ArchivListItem>();
    ClassRegistry::Add<DebugTest, DebugGetBagItem, Window_GetBagItem, Window_GetClue>();
    ClassRegistry::Add<Q_SDK::Test, CosTest, PhoneTest, PhoneCheck, CirTest, TweenTest, TextTest, aaa>();
}

}  // namespace Quenby
