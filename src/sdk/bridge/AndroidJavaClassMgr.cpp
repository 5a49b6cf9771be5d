/*
 * Holds the bridge calls that are more than a plain pass to the host, and the loading dialog,
 * which logs and then goes through the shared bridge.
 */
#include "sdk/bridge/AndroidJavaClassMgr.h"

#include "core/lib/BuildSetting.h"
#include "core/lib/Tools.h"
#include "engine/base/Logging.h"

namespace Quenby {

std::string AndroidJavaClassMgr::GetAppVersionCode() { return Tools::GetAppVersionCode(); }

std::string AndroidJavaClassMgr::GetInternalPath() {
    if (internalPath.empty()) internalPath = Host::Current().InternalPath();
    return internalPath;
}

std::string AndroidJavaClassMgr::GetAndroidID() {
    try {
        return Host::Current().AndroidID();
    } catch (const std::exception&) {
        return {};
    }
}

bool AndroidJavaClassMgr::IsDev() { return BuildSetting::IsDB(); }

void NativeLoadingDialog::ShowLoading(const std::string& title, const std::string& msg) {
    LogInfo("===ShowLoading===");
    AndroidJavaClassMgr::Instance().ShowLoading(title, msg);
}

void NativeLoadingDialog::HideLoading() {
    LogInfo("===HideLoading===");
    AndroidJavaClassMgr::Instance().HideLoading();
}

}  // namespace Quenby
