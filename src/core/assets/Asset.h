#pragma once

#include <optional>

#include "core/assets/AssetInterface.h"
#include "core/lib/Singleton.h"

namespace Quenby {

class Image;

namespace Asset {

/// The asset library: loads bundles, keeps them, and hands out what is in them. Bundle names match in any case.
/// Until Init has finished, loads are dropped without an answer.
class Asset : public Core::MonoSingleton<Asset> {
public:
    static Routine Init();

    static bool IsAnyLoading();
    static bool IsLoading(std::string_view name);
    static bool HasAb(std::string_view name);
    /// Despite its name, the bundles that are still waiting or loading; nothing before Init.
    static std::optional<List<std::string>> GetLoadedABNames();
    static std::shared_ptr<Bundle> GetAssetBundle(std::string_view name);

    /// Runs one of the two actions, once; for what is already loaded, `callback` before it returns.
    static void LoadABAsync(std::string_view name, Action callback, Action onFiald);
    static void LoadABAsync(std::string_view name, bool isShowLoad, Action callback, Action onFiald);
    static void LoadABAsync(const List<std::string>& names, Action callback, Action onFiald);
    static void LoadABAsync(const List<std::string>& names, bool isShowLoad, Action callback, Action onFiald);
    /// Waits for the bundles. When one fails, the wait ends with an Error.
    static Routine LoadAb(std::string name);
    static Routine LoadAb(List<std::string> names);

    /// From the named bundle, else from the first loaded one that has it; nothing when none does.
    template <class T>
    static Shared<T> LoadAsset(std::string_view abName, std::string_view assetName) {
        return std::static_pointer_cast<T>(LoadAsset(abName, assetName, AssetType::Of<T>()));
    }

    /// Loads the bundle first. A sprite that cannot be had is replaced by a transparent one; for any other type, a
    /// bundle that fails gives no call.
    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, bool isShowLoad,
                               Callback<Shared<T>> callback) {
        LoadAssetAsync(abName, assetName, AssetType::Of<T>(), isShowLoad,
                       Unowned([callback](const auto& asset) { callback(std::static_pointer_cast<T>(asset)); }));
    }
    template <class T>
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, Callback<Shared<T>> callback) {
        LoadAssetAsync<T>(abName, assetName, false, std::move(callback));
    }
    /// Shows the sprite in `image`.
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, Image& image);

    static void Unload(std::string_view name, bool unloadAllLoadedObjects);
    static void RegisterAB(std::string_view name, std::shared_ptr<Bundle> bundle);
    /// Forgets a downloaded bundle, so that it is fetched again.
    static void DeleteCacheAB(const std::string& abName, bool UnloadAb);

    /// For a loading indicator: raised with a request's `isShowLoad` when a download begins and when a load ends.
    static Callback<bool>& OnShowResLoad();
    static Callback<bool>& OnHideResLoad();

protected:
    void Update() override;

private:
    static std::shared_ptr<Resource> LoadAsset(std::string_view abName, std::string_view assetName,
                                               const AssetType& type);
    static void LoadAssetAsync(std::string_view abName, std::string_view assetName, const AssetType& type,
                               bool isShowLoad, Callback<const std::shared_ptr<Resource>&> callback);
};

}  // namespace Asset
}  // namespace Quenby
