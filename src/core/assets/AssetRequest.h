#pragma once

#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/scene/Component.h"

namespace Quenby::Asset {

/// The load of one bundle, on an object of its own under "[AssetRequest]". It reports once, through OnDone.
class AssetRequestBase : public Component {
public:
    virtual void Create(const std::string& sbName, bool isShowLoadUI, Action complete, Action fiald);
    /// Nothing when the load has failed.
    std::shared_ptr<Bundle> assetBundle() const { return m_AssetBundle; }
    virtual bool isDone() const { return false; }
    virtual bool isError() const { return false; }
    virtual void LoadAB() {}
    virtual void ReLoad() {}

    /// The two ways to finish: each destroys the request and runs the matching actions of every caller.
    void OnComplete() { Finish(onComplete); }
    void OnFiald() { Finish(onFiald); }
    void Destroy() { GetObject().Destroy(); }
    void SetUseTime();
    static void Log(std::string_view text);

    std::string abName;
    std::string realName;
    std::string md5;
    List<Action> onComplete;
    List<Action> onFiald;
    Callback<AssetRequestBase&> OnDone;
    /// In milliseconds.
    double useTime = 0;
    double startTime = 0;
    bool isShowLoad = false;

protected:
    /// A file that a worker is opening.
    struct Opening {
        bool isDone = false;
        std::shared_ptr<Bundle> bundle;
    };

    static Object& NewRequestObject();

    /// Opens the file in the background and reports when that has ended. A shipped file, which no download can
    /// replace, may be handed over before the whole of it has been checked (see Bundle::Check).
    void LoadLocalAb(const std::string& abPath, Bundle::Check check = Bundle::Check::Now);
    /// Runs `wait` in place of the routine that was running.
    void StartCor(Routine wait);
    void Report(std::shared_ptr<Bundle> bundle);
    virtual void OnOpenFailed() {}

    std::shared_ptr<Opening> m_AbRequest;

private:
    Routine IWait();
    void Finish(List<Action> actions);

    std::shared_ptr<Bundle> m_AssetBundle;
    RoutineHandle m_Wait;
};

/// Opens a bundle that came with the game, or with the store's asset pack.
class AssetRequest_Builtin : public AssetRequestBase {
public:
    static AssetRequest_Builtin& alloc() { return NewRequestObject().Add<AssetRequest_Builtin>(); }
    /// In a build whose content comes as an asset pack, waits for the pack.
    static Routine LoadGoogleAppBundlePack();
    static bool isGoogleAppBundle();

    bool isDone() const override { return m_AbRequest && m_AbRequest->isDone && m_AbRequest->bundle; }
    bool isError() const override { return !m_AbRequest; }
    void LoadAB() override;

private:
    Routine ReportMissingPack();
};

}  // namespace Quenby::Asset
