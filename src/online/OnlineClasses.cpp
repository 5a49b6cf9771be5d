#include "online/OnlineClasses.h"

#include "engine/scene/Class.h"
#include "online/auth/AuthenticationRoot.h"
#include "online/auth/Pop_Authentication.h"
#include "online/auth/Pop_NonageTip.h"
#include "online/auth/Pop_PermissionsRequest.h"

namespace Quenby {

// The store adapter and the checker are made by code alone: "TapTap" is also a plain child's name in templates.
void RegisterOnlineClasses() {
    ClassRegistry::Add<AuthenticationRoot>();
    ClassRegistry::Add<AuthenticationPopBase>();
    ClassRegistry::Add<AuthenticationToast>();
    ClassRegistry::Add<Pop_AgeTip>();
    ClassRegistry::Add<ComplianceText>();
    ClassRegistry::Add<Pop_Authentication>();
    ClassRegistry::Add<Pop_AlreadyRegister>();
    ClassRegistry::Add<Pop_NonageTip>();
    ClassRegistry::Add<NonageRequest>();
    ClassRegistry::Add<Sol_PermissionCell>();
    ClassRegistry::Add<Pop_PermissionsRequest>();
    ClassRegistry::Add<UserPermissionRequest>();
    ClassRegistry::Add<Pop_ContentTip>();
}

}  // namespace Quenby
