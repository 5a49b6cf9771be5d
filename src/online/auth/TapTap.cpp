#include "online/auth/TapTap.h"

#include <fmt/format.h>

#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/io/Preferences.h"
#include "host/Host.h"
#include "host/Settings.h"
#include "online/auth/AuthData.h"

namespace Quenby {
namespace {

constexpr const char* kUserIdKey = "tatap_UserID";

}  // namespace

std::string AntiAddictionAsset::getTapTapClientID() {
    std::string id = Settings::Text("compliance.tapTapClientId");
    if (id.empty()) Tools::ShowNativeAlert("Error", "没有在AntiAddictionAsset中配置TapTap ClinetID", "确定");
    return id;
}

void TapTap::Describe(Class<TapTap, Component>& c) {
    c.Method("AntiState", &TapTap::AntiState).Method("NativeLoginCallBack", &TapTap::NativeLoginCallBack);
}

bool TapTap::TapTapInit(const std::string& clientId) {
    isInit = false;
    if (!Host::IsPresent()) return false;
    const std::string channel = Tools::ChannelName();
    if (List<std::string>{"HYKB", "M4399", "M233", "Oppo", "Vivo", "HuaWei", "Xiaomi"}.Contains(channel)) {
        Log::i("渠道[" + channel + "]跳过TapTap初始化");
        return false;
    }
    // Without a client id the host's class is never bound, so that later calls reach nothing.
    if (clientId.empty()) {
        Log::i("== TapTap ClientID is NULL");
        return false;
    }
    try {
        Host::Current().TapTapInit(clientId);
        isBound = isInit = true;
    } catch (const Error& error) {
        Log::w(fmt::format("初始化TapTap失败 {}", error.what()));
    }
    return isInit;
}

void TapTap::TapTapAnti(Action endCall) {
    antiEndCall = std::move(endCall);
    if (isBound) Host::Current().TapTapAnti(Tools::GetTkID());
}

void TapTap::AntiState(const std::string& text) {
    Log::i("[NativeLog]" + text);
    switch (Tools::Str2Int(text)) {
        case 500: {
            const Action action = antiEndCall;
            action();
            AuthData::SaveAuthentication();
            break;
        }
        case 1001:
            ResetUserID();
            TapTapAnti(antiEndCall);
            break;
        case 9002: TapTapAnti(antiEndCall); break;
        default: break;
    }
}

void TapTap::NativeLoginCallBack(const std::string& text) {
    if (text == "LoginCancel" || text == "LoginError") return;
    // What comes back holds the player's token, so only its size is logged.
    Log::i(fmt::format("== TapTap Login Info: ({} bytes)", text.size()));
}

void TapTap::TapTapLogin() {
    if (isBound) Host::Current().TapTapLogin();
}
void TapTap::GetAccessToken() {
    if (isBound) Host::Current().TapTapGetAccessToken();
}
void TapTap::GetCurrentProfile() {
    if (isBound) Host::Current().TapTapGetCurrentProfile();
}

std::string TapTap::GetUserID() {
    std::string id = Preferences::GetString(kUserIdKey);
    if (id.empty()) {
        id = Tools::md5(Tools::RandomString(64, true));
        Preferences::SetString(kUserIdKey, id);
    }
    return id;
}

void TapTap::ResetUserID() { Preferences::SetString(kUserIdKey, ""); }

void TapTap::Update() {
    const bool inForeground = Host::Current().IsInForeground();
    if (isBound && inForeground != m_WasInForeground)
        inForeground ? Host::Current().TapTapEnterGame() : Host::Current().TapTapLeaveGame();
    m_WasInForeground = inForeground;
}

}  // namespace Quenby
