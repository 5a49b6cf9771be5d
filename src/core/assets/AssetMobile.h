#pragma once

#include "core/assets/AssetInterface.h"
#include "core/assets/AssetRequest.h"

namespace Quenby::Asset {

/// One loaded bundle, on an object under "[ABGroup]". While it is loaded, templates find their resources in it.
class ABObject : public Component {
public:
    static ABObject& Create(const std::string& abname, std::shared_ptr<Bundle> abundle);

    /// Resources are counted, so those already taken last until their last user lets go, whatever the flag.
    void Unload(bool unloadAllLoadedObjects);
    std::shared_ptr<Resource> LoadAsset(std::string_view name, const AssetType& type) const;
    /// Of whichever type it is.
    std::shared_ptr<Resource> LoadAsset(std::string_view name) const;

    std::string abName;
    std::shared_ptr<Bundle> bundle;
};

/// The loader: one request for each bundle however many ask for it, and a bounded number of them running.
class AssetMobile : public Tracked, public IAssetInterface {
public:
    void Init() override;
    bool IsAnyLoading() const override { return !m_AssetRequests.empty(); }
    bool IsLoading(const std::string& sAbName) const override { return m_AssetRequests.Contains(sAbName); }
    bool HasAb(const std::string& abName) const override { return m_ABLoaded.Contains(abName); }
    using IAssetInterface::LoadABAsync;
    void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete, Action onFiald) override;
    std::shared_ptr<Resource> LoadAsset(const std::string& sAbName, std::string_view assetName,
                                        const AssetType& type) override;
    void Unload(const std::string& sAbName, bool unloadAllLoadedObjects) override;
    List<std::string> GetLoadedABNames() const override;
    void RegisterAB(const std::string& abName, std::shared_ptr<Bundle> bundle) override;
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& abName) const override;

private:
    void StartNextRequest();
    void AssetRequestDone(AssetRequestBase& request);
    std::shared_ptr<Resource> SearchAllBundles(std::string_view assetName, const AssetType& type) const;

    /// Waiting or running.
    OrderedMap<std::string, Ref<AssetRequestBase>> m_AssetRequests;
    OrderedMap<std::string, Ref<ABObject>> m_ABLoaded;
    /// Running, and waiting with the oldest first.
    List<Ref<AssetRequestBase>> m_AbReqQueue;
    List<Ref<AssetRequestBase>> m_AssetReqList;
    int m_MaxReqCount = 3;
};

}  // namespace Quenby::Asset
