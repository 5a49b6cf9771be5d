#include "online/OnlineClasses.h"

#include "engine/scene/Class.h"
#include "online/auth/AuthenticationRoot.h"
#include "online/auth/Pop_Authentication.h"
#include "online/auth/Pop_NonageTip.h"
#include "online/auth/Pop_PermissionsRequest.h"
#include "online/giftcode/GiftExchangeService.h"
#include "online/remoteconfig/CheckVersion.h"
#include "sdk/promotion/Pop_SelfAD.h"

namespace Quenby {

// The store adapter and the checker are made by code alone: "TapTap" is also a plain child's name in templates.
void RegisterOnlineClasses() {
    ClassRegistry::Add<GiftExchangeService, CheckVersion, Pop_SelfAD>();
    ClassRegistry::Add<AuthenticationRoot, AuthenticationPopBase, AuthenticationToast, Pop_AgeTip, ComplianceText>();
    ClassRegistry::Add<Pop_Authentication, Pop_AlreadyRegister, Pop_NonageTip, NonageRequest>();
    ClassRegistry::Add<Sol_PermissionCell, Pop_PermissionsRequest, UserPermissionRequest, Pop_ContentTip>();
}

}  // namespace Quenby
