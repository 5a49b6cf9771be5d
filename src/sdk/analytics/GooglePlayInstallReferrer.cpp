/*
 * Takes the store's referrer text down a chain of steps to a campaign id: the last utm_content
 * part, the JSON in it, the sealed data and nonce under its source, the AES-GCM decryption and the
 * JSON in the plain text. The steps return optionals, so the first failure skips the rest. The
 * preference that holds the referrer also serves as the mark that an installation has been dealt
 * with.
 */
#include "sdk/analytics/GooglePlayInstallReferrer.h"

#include "core/lib/DelayCallAction.h"
#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "host/Host.h"
#include "sdk/analytics/AnalyticsGA.h"
#include "sdk/config/AnalyticsAssets.h"
#include "sdk/config/SdkAssets.h"

namespace Quenby {
namespace {

constexpr const char* kPreference = "InstallReferrer";
constexpr const char* kEvent = "GooglePlayReferrer";
constexpr std::string_view kContentMark = "utm_content=";
constexpr float kPropertyDelay = 1;

/// The campaign data, encrypted and in hexadecimal.
struct Sealed {
    std::string data;
    std::string nonce;
};

void Trace(const std::string& step) { Log::i("GooglePlayInstallReferrer->" + step); }

// std::nullopt_t converts to any optional, so a step can log its reason and leave in one
// statement.
std::nullopt_t GiveUp(const std::string& why) {
    Trace(why);
    return std::nullopt;
}

/// Null for a text that is not JSON.
Value JsonOf(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const Error&) {
        return {};
    }
}

std::string TextOf(const Value& value) {
    if (value.IsNull()) return {};
    // A value that is not a string is written as JSON, so an id given as the number 123 becomes
    // the text 123.
    return value.IsString() ? value.AsString() : WriteJson(value);
}

std::string BytesOf(std::string_view hex) {
    if (hex.size() % 2 != 0) Fail("Hex string must have an even length.");
    return Crypto::FromHex(hex);
}

std::optional<std::string> ContentOf(const std::string& referrer) {
    const List<std::string> parts = Split(referrer, "&");
    // Searched from the end, so the last marked part wins:
    // utm_source=a&utm_content=x&utm_content=y yields y.
    const auto marked =
        std::find_if(parts.rbegin(), parts.rend(), [](auto& part) { return Contains(part, kContentMark); });
    Trace("Parse Last String:" + (marked == parts.rend() ? parts.back() : *marked));
    if (marked == parts.rend()) {
        Trace("Parse utm_content.Contains() false");
        AnalyticsGA::OnEvent(kEvent, "not_utm_content", "1");
        return std::nullopt;
    }
    const std::string content = ReplaceAll(*marked, kContentMark, "");
    Trace("utm_content.Replace String:" + content);
    return content;
}

std::optional<Sealed> SealedIn(const std::string& content) {
    const Value json = JsonOf(content);
    if (!json.IsObject()) return GiveUp("utm_content Json.Deserialize Error");
    const Value* source = json.Find("source");
    if (!source) return GiveUp("utm_content not have source");
    if (!source->Find("data") || !source->Find("nonce")) return GiveUp("utm_content not have data and nonce");
    const Sealed sealed{TextOf((*source)["data"]), TextOf((*source)["nonce"])};
    if (sealed.data.empty() || sealed.nonce.empty()) return GiveUp("Parse cipher Or nonce is NULL");
    return sealed;
}

std::optional<std::string> Decrypt(const Sealed& sealed) {
    const auto asset = SdkAssets::Load<FBInstallReferrerAsset>("FBInstallReferrerAsset");
    if (!asset || asset->FB_Install_Referrer_Decryption_Key.empty()) {
        LogWarning("===未配置 FB_Install_Referrer_Decryption_Key");
        return std::nullopt;
    }
    try {
        // The key in the asset is hexadecimal, like the data and the nonce. AES-GCM authenticates
        // what it decrypts, so a wrong key or changed data fails instead of giving garbage.
        const std::string plain = Crypto::DecryptAesGcm(
            BytesOf(sealed.data), BytesOf(asset->FB_Install_Referrer_Decryption_Key), BytesOf(sealed.nonce));
        if (plain.empty()) return GiveUp("Decrypt Error 1");
        return plain;
    } catch (const Error& error) {
        Log::i(error.what());
        Trace("Decrypt Error");
        AnalyticsGA::OnEvent(kEvent, "DecryptError", "1");
        return std::nullopt;
    }
}

}  // namespace

void GooglePlayInstallReferrer::Parse(const std::string& text) {
    referrer = text;
    Trace("Parse:" + text);
    if (text.empty() || !Preferences::GetString(kPreference).empty()) {
        Log::i("=== referrer is NULL");
        return;
    }
    // Stored before the parsing, so a referrer that turns out unusable still uses up the one
    // attempt.
    Preferences::SetString(kPreference, text);

    const auto content = ContentOf(text);
    const auto sealed = content ? SealedIn(*content) : std::nullopt;
    const auto plain = sealed ? Decrypt(*sealed) : std::nullopt;
    if (!plain) return;
    const std::string id = TextOf(JsonOf(*plain)["campaign_group_id"]);
    if (id.empty()) return;

    Log::i("=== Parse campaign_group_id:" + id);
    // The lambda holds a copy of this object, because the caller may use a temporary that is gone
    // when the delay of one second ends.
    DelayCallAction::Instance().DelayStart(kPropertyDelay, Unowned([self = *this, id] { self.SetUserProperty(id); }));
}

void GooglePlayInstallReferrer::SetUserProperty(const std::string& id) const {
    // When the host does not take the property, the preference is not written here and the event
    // is not sent.
    if (!Host::Current().SetUserProperty("campaign_id", id)) return Trace(" assmbly is null");
    Trace("SetUserProperty campaign_id:" + id);
    Preferences::SetString(kPreference, referrer);
    Preferences::Save();
    AnalyticsGA::OnEvent(kEvent, "SetUserProperty", id);
}

}  // namespace Quenby
