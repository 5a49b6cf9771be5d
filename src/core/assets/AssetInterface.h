#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resource.h"
#include "engine/base/Callback.h"
#include "engine/base/List.h"

namespace Quenby {

class Bundle;

namespace Asset {

/// A type of resource, for loads that are not templates themselves.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {T::kKind, &MakeResource<T>, &typeid(T)};
    }

    std::string_view kind;
    ResourceFactory make;
    const std::type_info* type;
};

/// What loads bundles and keeps them. Names reach it in lower case.
class IAssetInterface {
public:
    virtual ~IAssetInterface() = default;

    virtual void Init() = 0;
    virtual bool IsAnyLoading() const = 0;
    virtual bool IsLoading(const std::string& sAbName) const = 0;
    virtual bool HasAb(const std::string& abName) const = 0;
    /// Runs one of the two actions, once; for a loaded bundle, `onComplete` before it returns.
    virtual void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete, Action onFiald) = 0;
    void LoadABAsync(const std::string& sAbName, Action onComplete, Action onFiald) {
        LoadABAsync(sAbName, false, std::move(onComplete), std::move(onFiald));
    }
    void LoadAB(const std::string& sAbName, Action onComplete, Action onFiald) {
        LoadABAsync(sAbName, false, std::move(onComplete), std::move(onFiald));
    }
    virtual std::shared_ptr<Resource> LoadAsset(const std::string& sAbName, std::string_view assetName,
                                                const AssetType& type) = 0;
    virtual void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) = 0;
    virtual void Update() {}
    /// Despite its name, the bundles that are still waiting or loading.
    virtual List<std::string> GetLoadedABNames() const = 0;
    virtual void RegisterAB(const std::string& abName, std::shared_ptr<Bundle> bundle) = 0;
    virtual std::shared_ptr<Bundle> GetAssetBundle(const std::string& abName) const = 0;
};

}  // namespace Asset
}  // namespace Quenby
