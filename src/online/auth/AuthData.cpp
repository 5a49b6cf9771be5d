#include "online/auth/AuthData.h"

#include "core/lib/AesGcm.h"
#include "core/lib/Log.h"
#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/io/Preferences.h"
#include "host/Settings.h"
#include "online/auth/Pop_Authentication.h"
#include "sdk/analytics/TalkingDataGA.h"

namespace Quenby {
namespace {

constexpr const char* kAgreementKey = "IsAgreement";
constexpr const char* kVerifiedKey = "AuthenticationSuc";
constexpr const char* kNameKey = "AuthenticationName";
constexpr const char* kIdNumberKey = "AuthenticationIdNumber";
constexpr const char* kPiKey = "AuthenticationPi";
constexpr const char* kCosUserKey = "AuthCosGetUser";

std::string StoreKey() { return Settings::Text("compliance.storeKey"); }

void SetSecret(const char* key, const std::string& value) {
    if (value.empty()) {
        Preferences::SetString(key, "");
        return;
    }
    try {
        Preferences::SetString(key, Core::AesGcm::Encrypt(value, StoreKey()));
    } catch (const Error&) {
        // Never in the clear: without a usable key nothing is kept.
        Log::w(fmt::format("{} is not stored: the setting compliance.storeKey must be 32 hexadecimal digits", key));
    }
}

std::string GetSecret(const char* key) {
    const std::string stored = Preferences::GetString(key);
    if (stored.empty()) return {};
    try {
        return Core::AesGcm::Decrypt(stored, StoreKey());
    } catch (const Error&) {
        Log::w(fmt::format("{} cannot be decrypted under compliance.storeKey, and reads as empty", key));
        return {};
    }
}

}  // namespace

const char* const AuthData::kAdultName = "玩家";
const char* const AuthData::kAdultIdNumber = "110101190101010003";

bool AuthData::IsUseAuthUser() {
    if (Settings::Flag("compliance.buildCarriesAdMediation", true)) return false;
    using enum ChannelID;
    return !List<ChannelID>{Oppo, Vivo, HuaWei, Xiaomi, M233, IOS_EN, GooglePlay, Honor}.Contains(Tools::Channel());
}

void AuthData::SaveAgreement(const std::string& status) { Preferences::SetString(kAgreementKey, status); }

bool AuthData::IsAgreement() { return Tools::Str2Int(Preferences::GetString(kAgreementKey, "0")) > 0; }

void AuthData::SaveAuthentication(const std::string& name, const std::string& idNumber) {
    SetSecret(kNameKey, name);
    SetSecret(kIdNumberKey, idNumber);
    SaveAgreement("1");
    SaveAuthenticationSuc();
    TalkingDataInit::Init();
}

void AuthData::SaveAuthentication() { SaveAuthentication(kAdultName, kAdultIdNumber); }

void AuthData::SaveAuthenticationSuc() { Preferences::SetString(kVerifiedKey, "1"); }

bool AuthData::IsAuthenticationSuc() { return Preferences::HasKey(kVerifiedKey); }

void AuthData::SavePi(const std::string& pi) { SetSecret(kPiKey, pi); }

std::string AuthData::GetName() { return GetSecret(kNameKey); }
std::string AuthData::GetIDNumber() { return GetSecret(kIdNumberKey); }
std::string AuthData::GetPi() { return GetSecret(kPiKey); }

bool AuthData::IsGetCosUser() { return !IsUseAuthUser() || Preferences::GetInt(kCosUserKey) > 0; }

void AuthData::SaveGetCosUserState() { Preferences::SetInt(kCosUserKey, 1); }

int AuthData::CalculateAge() { return IdCard::AgeOf(GetIDNumber(), false); }

std::int64_t AuthData::GetServerTime() { return Tools::GetServerTime(); }

}  // namespace Quenby
