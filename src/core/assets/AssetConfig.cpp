/*
 * Maps bundle names to file names and builds the paths where bundles are found. Parse fills the
 * map from a built-in manifest, unless bundles are built in; GetAbConfig then answers from it, and
 * GetAbPath uses the file name it gives.
 */
#include "core/assets/AssetConfig.h"

#include <cmath>

#include "core/lib/StringUtil.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/time/Time.h"
#include "host/Host.h"

namespace Quenby::Asset {
namespace {

constexpr std::size_t kMd5Digits = 32;

// Refuses anything but a plain file name, so the result stays directly inside the folder.
std::string FileIn(std::string_view folder, const std::string& name) {
    if (!Files::IsPlainName(name)) Fail("\"{}\" cannot be the name of a bundle", name);
    return Files::Join(folder, name);
}

}  // namespace

void AssetConfig::Parse() {
    // Made anew even when nothing is read into it, because GetAbConfig takes a missing map to mean
    // that Parse has not run.
    auto& map = Get().ABNameMap.emplace();
    if (Get().requestType == AssetRequestEnum::Builtin) return;
    const Shared<TextAsset> manifest = LoadBuiltin<TextAsset>("abmd5");
    if (!manifest) return;

    for (const std::string& piece : Split(manifest->Text(), ",")) {
        const std::string entry(Trim(piece));
        if (entry.empty()) continue;
        // Cut at the last underscore, since names contain some themselves: "chapter4_textures_"
        // followed by 32 digits gives the name "chapter4_textures".
        const std::size_t cut = entry.rfind('_');
        if (cut == entry.npos || entry.size() - cut - 1 < kMd5Digits || !Files::IsPlainName(entry)) {
            LogWarning("The manifest entry \"{}\" is not a name and an md5, and is passed over", entry);
            continue;
        }
        const std::string name = entry.substr(0, cut);
        // The full entry is kept as the file name, including anything after the 32 digits. If a
        // name occurs twice, the later entry wins.
        map[name] = {name, entry.substr(cut + 1, kMd5Digits), entry};
    }
}

const AssetConfig::ABConfig* AssetConfig::GetAbConfig(const std::string& name) {
    auto& map = Get().ABNameMap;
    if (!map) return nullptr;
    // A name that the manifest lacks is entered as its own file name; an existing entry is left
    // alone.
    map->TryAdd(name, {.ABName = name, .RealName = name});
    return map->Find(name);
}

double AssetUtility::NowTime() { return std::round(Time::DeviceTime() * 1000); }

std::string AssetUtility::GetPlatformName() { return Host::Current().PlatformName(); }

std::string AssetUtility::GetAbPath(const std::string& fileName) {
    std::string folder = Files::Join(Folders::Content(), GetPlatformName());
    // An empty name asks for the platform's folder itself, and returns before it could be entered
    // in the map.
    if (fileName.empty()) return folder;
    const AssetConfig::ABConfig* config = AssetConfig::GetAbConfig(fileName);
    return FileIn(folder, config ? config->RealName : fileName);
}

std::string AssetUtility::GetCachePath(const std::string& abName) {
    return FileIn(Files::Join(Folders::Persistent(), "abRes"), abName);
}

}  // namespace Quenby::Asset
