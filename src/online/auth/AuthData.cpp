#include "online/auth/AuthData.h"

#include "core/lib/Tools.h"
#include "engine/base/List.h"
#include "engine/io/Preferences.h"
#include "host/Settings.h"
#include "sdk/analytics/TalkingDataGA.h"

namespace Quenby {
namespace {

constexpr const char* kVerifiedKey = "AuthenticationSuc";

constexpr const char* kAdultName = "玩家";
constexpr const char* kAdultIdNumber = "110101190101010003";

}  // namespace

bool AuthData::IsUseAuthUser() {
    if (Settings::Flag("compliance.buildCarriesAdMediation", true)) return false;
    using enum ChannelID;
    return !List<ChannelID>{Oppo, Vivo, HuaWei, Xiaomi, M233, IOS_EN, GooglePlay, Honor}.Contains(Tools::Channel());
}

void AuthData::SaveAgreement(const std::string& status) { Preferences::SetString("IsAgreement", status); }

void AuthData::SaveAuthentication(const std::string& name, const std::string& idNumber) {
    Preferences::SetString("AuthenticationName", name);
    Preferences::SetString("AuthenticationIdNumber", idNumber);
    SaveAgreement("1");
    SaveAuthenticationSuc();
    TalkingDataInit::Init();
}

void AuthData::SaveAuthentication() { SaveAuthentication(kAdultName, kAdultIdNumber); }

void AuthData::SaveAuthenticationSuc() { Preferences::SetString(kVerifiedKey, "1"); }

bool AuthData::IsAuthenticationSuc() { return Preferences::HasKey(kVerifiedKey); }

}  // namespace Quenby
