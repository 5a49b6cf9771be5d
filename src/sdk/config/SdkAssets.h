#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Serialize.h"

/// The configuration assets: records of ids, kept in the settings under "sdkAssets" (see docs/settings.md).
namespace Quenby::SdkAssets {

/// "QSDK/", the platform and the channel.
std::string ChannelFolder();
std::string ChannelPath(std::string_view assetName);
/// Tells whoever configured the build of a mistake, in a native alert.
void Alert(const std::string& message);

/// Fills `record` from the asset at `path`; false when there is none, or, with an error in the log, it is malformed.
bool Read(std::string_view path, const Type& type, void* record);

template <class T>
std::optional<T> Load(std::string_view path) {
    T asset;
    if (!Read(path, TypeOf<T>(), &asset)) return std::nullopt;
    return asset;
}

/// The channel's own asset of that name, else the one for all channels.
template <class T>
std::optional<T> Find(std::string_view assetName) {
    std::optional<T> asset = Load<T>(ChannelPath(assetName));
    return asset ? asset : Load<T>(assetName);
}

}  // namespace Quenby::SdkAssets
