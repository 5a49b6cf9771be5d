/*
 * Finds a configuration asset in the settings by its path, fills a typed record from it, and
 * builds the channel paths used in that lookup.
 */
#include "sdk/config/SdkAssets.h"

#include "core/lib/Tools.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "host/Settings.h"

namespace Quenby::SdkAssets {

std::string ChannelFolder() { return fmt::format("QSDK/{}/{}", Tools::GetPlatformName(), Tools::ChannelName()); }

std::string ChannelPath(std::string_view assetName) { return fmt::format("{}/{}", ChannelFolder(), assetName); }

void Alert(const std::string& message) { Tools::ShowNativeAlert("警告", message, "确定"); }

bool Read(std::string_view path, const Type& type, void* record) {
    const Value& assets = Settings::Get("sdkAssets");
    const Value* asset = assets["byPath"].Find(path);
    // An entry under byPath wins over one directly under sdkAssets.
    if (!asset) asset = assets.Find(path);
    if (!asset) return false;
    try {
        ReadValue(type, record, *asset);
        return true;
    } catch (const Error& error) {
        // The record may be partly filled by now, so the caller must discard it, as Load does.
        LogError("The configuration asset {} cannot be used: {}", path, error.what());
        return false;
    }
}

}  // namespace Quenby::SdkAssets
