#pragma once

#include <optional>

#include "core/assets/AssetRequest.h"
#include "engine/net/WebRequest.h"

namespace Quenby::Asset {

/// What the two downloading requests share. A download counts only when it matches its md5 and opens as a bundle;
/// one that does not is sent again while tries remain, and never touches the cache.
class AssetDownload : public AssetRequestBase {
public:
    bool isDone() const override;
    bool isError() const override;
    void ReLoad() override;

    bool isCanReLoad() const { return reLoadCount > 0; }
    int reLoadCount;

protected:
    explicit AssetDownload(int reLoads) : reLoadCount(reLoads) {}

    void Download();
    /// Keeps a sound download for later runs. An Error from it costs only the cache.
    virtual void Cache(const std::string& bytes) = 0;

private:
    void Send();
    Routine AwaitDownload();
    /// Nothing, with a warning, when the download is no good.
    std::shared_ptr<Bundle> TakeDownload();

    std::optional<WebRequest> m_WebRequest;
};

/// Takes a bundle from the cache, else from the game's own files, else from the server.
class AssetRequest_AppRemote : public AssetDownload {
public:
    AssetRequest_AppRemote() : AssetDownload(1) {}
    static AssetRequest_AppRemote& alloc() { return NewRequestObject().Add<AssetRequest_AppRemote>(); }

    void LoadAB() override;

private:
    void Cache(const std::string& bytes) override;
    void OnOpenFailed() override;
};

/// Takes a bundle from where a browser build is served, and caches each version of it.
class AssetRequest_WebGL : public AssetDownload {
public:
    AssetRequest_WebGL() : AssetDownload(3) {}
    static AssetRequest_WebGL& alloc() { return NewRequestObject().Add<AssetRequest_WebGL>(); }

    void LoadAB() override;

private:
    std::string CachePath() const;
    void Cache(const std::string& bytes) override;
    void OnOpenFailed() override;
};

}  // namespace Quenby::Asset
