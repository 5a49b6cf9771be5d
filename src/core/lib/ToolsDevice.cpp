#include "core/lib/CoreHooks.h"
#include "core/lib/EngineExtensions.h"
#include "core/lib/FileUtil.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Preferences.h"
#include "host/Host.h"

namespace Quenby::Q_SDK {
namespace {

constexpr std::string_view kDeviceKey = "quenby_device";
constexpr std::string_view kDeviceFile = "device";
constexpr int kDeviceSeedLetters = 24;

struct Statics {
    std::string appVersion;
    std::string appVersionCode;
    std::string permisions;
    std::string iosAdfa;
};

/// The files that hold the device identifier, the persistent one first.
List<std::string> DeviceFiles() {
    List<std::string> files{Files::Join(Folders::Persistent(), kDeviceFile)};
    const std::string internal = Host::Current().InternalPath();
    if (!internal.empty()) files.push_back(Files::Join(internal, kDeviceFile));
    return files;
}

}  // namespace

std::string Tools::GetPlatformName() {
    std::string name = Host::Current().PlatformName();
    if (name.empty()) LogError("{} 不在打包范围内", Host::Current().OperatingSystem());
    return name;
}

bool Tools::IsChinese() {
    using enum SystemLanguage;
    const SystemLanguage language = Host::Current().Language();
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

std::string Tools::GetAppVersion() {
    std::string& cached = PerWorld<Statics>().appVersion;
    if (cached.empty()) cached = Host::Current().AppVersion();
    return cached;
}

std::string Tools::GetAppVersionCode() {
    std::string& cached = PerWorld<Statics>().appVersionCode;
    if (cached.empty()) {
        if (const std::optional<int> code = Host::Current().VersionCode()) cached = std::to_string(*code);
    }
    return cached;
}

bool Tools::IsNotificationOpen() { return Host::Current().IsNotificationOpen(); }

void Tools::OpenNotificationSetting() { Host::Current().OpenNotificationSetting(); }

void Tools::ShowNativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                            const std::string& button2, Action action1, Action action2) {
    CoreHooks::Get().OnAlertCallBack = Unowned([action1, action2](const std::string& button) {
        if (button == "1") action1();
        if (button == "2") action2();
    });
    Host::Current().ShowAlert(title, message, button1, button2);
}

void Tools::RequestPermissions(const std::string& permissions) {
    if (!permissions.empty()) Host::Current().RequestPermissions(permissions);
}

std::string Tools::GetIdfa() { return Host::Current().UUID(); }

std::string& Tools::IOSADFA() { return PerWorld<Statics>().iosAdfa; }

std::string Tools::GetTkID() { return md5(CoreHooks::Get().analyticsDeviceId()); }

std::string Tools::GetDeviceID() {
    const List<std::string> files = DeviceFiles();
    std::string id = Preferences::GetString(kDeviceKey);
    std::string chosen;
    for (const std::string& file : files) {
        if (chosen.empty()) chosen = Core::FileUtil::ReadFileByPath(file);
    }
    if (!id.empty() && chosen == id) return id;

    if (id.empty() || !chosen.empty()) {
        id = md5(RandomString(kDeviceSeedLetters, true));
        Preferences::SetString(kDeviceKey, id);
    }
    for (const std::string& file : files) Core::FileUtil::WriteFileByPath(file, id);
    return id;
}

void Tools::CopyToClipboard(const std::string& input) { Host::Current().CopyTextToClipboard(input); }

void Tools::InitSelfCrash() { Host::Current().InitSelfCrash(); }

void Tools::TestCrash() { Host::Current().TestCrash(); }

std::string Tools::GetPermisions() {
    std::string& cached = PerWorld<Statics>().permisions;
    if (cached.empty()) cached = Host::Current().Permissions();
    Log::i("GetPermisions", cached);
    return cached;
}

void Tools::ExitGame() { Host::Current().ExitGame(); }

void Tools::ReStart() { Host::Current().ReStart(); }

int Tools::StartCount() { return CoreHooks::Get().startCount(); }

int Tools::GameTotalTime() { return CoreHooks::Get().gameTotalTime(); }

int Tools::GetDiskFreeSpace() { return ToInt(Host::Current().InternalFreeSpace()); }

bool Tools::isAppInstalled(const std::string& packageName) {
    const bool installed = !packageName.empty() && Host::Current().IsAppInstalled(packageName);
    LogInfo("{}{}", installed ? "安装了" : "未安装", packageName);
    return installed;
}

}  // namespace Quenby::Q_SDK
