#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"
#include "engine/scene/World.h"

namespace Quenby::Asset {

/// Where bundles come from, and the manifest that names their files.
struct AssetConfig {
    enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };

    struct ABConfig {
        std::string ABName;
        /// Empty for a bundle that the manifest does not list.
        std::string Md5;
        /// The name of its file.
        std::string RealName;
    };

    static AssetConfig& Get() { return PerWorld<AssetConfig>(); }

    /// Reads the built-in text "abmd5": entries of a name, "_" and an md5, joined by ",".
    static void Parse();
    /// nullptr only before Parse.
    static const ABConfig* GetAbConfig(const std::string& name);

    AssetRequestEnum requestType = AssetRequestEnum::Builtin;
    std::string cdnUrl_AppRemote;
    bool ShowLog = false;
    bool IsWebGLEditorLocalRes = false;
    std::optional<OrderedMap<std::string, ABConfig>> ABNameMap;
};

class AssetUtility {
public:
    /// Whole milliseconds since 1970.
    static double NowTime();
    static std::string GetPlatformName();
    /// The file of a shipped bundle, or their folder for an empty name.
    static std::string GetAbPath(const std::string& fileName);
    /// The file of a downloaded bundle, and the preference that holds its md5.
    static std::string GetCachePath(const std::string& abName);
    static std::string GetMd5Key(const std::string& abName) { return "md5_" + abName; }
};

}  // namespace Quenby::Asset
