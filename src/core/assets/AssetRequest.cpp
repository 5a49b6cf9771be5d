/*
 * Carries the load of one bundle from its creation to the callers' actions. LoadLocalAb has a
 * worker open the file, IWait polls for the result, and Report stores the bundle and calls OnDone,
 * whose receiver picks OnComplete or OnFiald. The built-in request reads from the game's folder
 * or, in an app bundle build, from the pack folder. LoadGoogleAppBundlePack stores that folder, so
 * it must have finished before such a load starts.
 */
#include "core/assets/AssetRequest.h"

#include "core/assets/Asset.h"
#include "core/assets/AssetConfig.h"
#include "core/lib/BuildSetting.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Files.h"
#include "engine/time/Random.h"
#include "host/Host.h"

namespace Quenby::Asset {
namespace {

constexpr const char* kPackName = "pack";

struct Statics {
    /// Empty when there is no asset pack.
    std::string packFolder;
};

}  // namespace

Object& AssetRequestBase::NewRequestObject() {
    // The random number is only a first name; Create gives the object the bundle's name.
    return Object::Create(std::to_string(Random::Range(10000, 99999999)),
                          MonoSingletonCreator::FindObjectAtPath("[AssetRequest]", true).Get());
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, Action complete, Action fiald) {
    abName = sbName;
    GetObject().SetName(sbName);
    isShowLoad = isShowLoadUI;
    onComplete.push_back(std::move(complete));
    onFiald.push_back(std::move(fiald));

    const AssetConfig::ABConfig* config = AssetConfig::GetAbConfig(sbName);
    // Without a manifest entry the bundle's own name serves as file name and md5 stays empty,
    // which turns off the md5 check of a download.
    realName = config ? config->RealName : sbName;
    if (config) md5 = config->Md5;
}

// The list is passed by value because it is a member of the request being destroyed, and the
// actions still have to run after that.
void AssetRequestBase::Finish(List<Action> actions) {
    Destroy();
    Asset::OnHideResLoad().CallGuarded(isShowLoad);
    for (const Action& action : actions) action.CallGuarded();
}

void AssetRequestBase::SetUseTime() { useTime = AssetUtility::NowTime() - startTime; }

void AssetRequestBase::Log(std::string_view text) {
    if (AssetConfig::Get().ShowLog) WriteLog(LogLevel::Info, text);
}

void AssetRequestBase::LoadLocalAb(const std::string& abPath, Bundle::Check check) {
    startTime = AssetUtility::NowTime();
    // Must exist before IWait starts, which dereferences it without a check.
    m_AbRequest = std::make_shared<Opening>();
    Dispatcher::Compute<std::shared_ptr<Bundle>>(
        [abPath, check](const CancelFlag&) -> std::shared_ptr<Bundle> {
            // An Error becomes a null bundle, so the result callback still sets isDone and IWait
            // can end.
            try {
                return Bundle::OpenFile(abPath, check);
            } catch (const Error& error) {
                // The loader logs the failure itself; this is its cause.
                LogWarning("{}", error.what());
                return nullptr;
            }
        },
        {this, [this](const std::shared_ptr<Bundle>& bundle) {
             *m_AbRequest = {true, bundle};
         }});
    StartCor(IWait());
}

void AssetRequestBase::StartCor(Routine wait) {
    m_Wait.Stop();
    m_Wait = StartRoutine(std::move(wait));
}

Routine AssetRequestBase::IWait() {
    while (!m_AbRequest->isDone) co_await NextFrame{};
    // The hook runs before Report, because the report leads the loader to destroy this request.
    if (!m_AbRequest->bundle) OnOpenFailed();
    Report(m_AbRequest->bundle);
}

void AssetRequestBase::Report(std::shared_ptr<Bundle> bundle) {
    m_AssetBundle = std::move(bundle);
    SetUseTime();
    // Comes last: the receiver reads the bundle and useTime, and may destroy the request.
    OnDone(*this);
}

bool AssetRequest_Builtin::isGoogleAppBundle() { return BuildSetting::IsAppBundle(); }

Routine AssetRequest_Builtin::LoadGoogleAppBundlePack() {
    if (!isGoogleAppBundle()) {
        LogInfo("====is not aab");
        co_await NextFrame{};
        co_return;
    }

    std::optional<Host::AssetPack> pack = Host::Current().PollAssetPack(kPackName);
    // The host gives no value while the pack is pending, so this asks again every frame. A value
    // with an error also ends the wait; packFolder then stays as it was, and if that is empty each
    // later LoadAB reports a failure.
    while (!pack) {
        co_await NextFrame{};
        pack = Host::Current().PollAssetPack(kPackName);
    }
    if (pack->error.empty()) {
        LogWarning("====Pack 资源加载成功");
        PerWorld<Statics>().packFolder = pack->folder;
    } else {
        LogError("==Couldn't load google bundle {} : {}", kPackName, pack->error);
    }
    co_await NextFrame{};
}

void AssetRequest_Builtin::LoadAB() {
    Log("AssetRequest_Builtin->开始加载AB:" + realName);
    const std::string& packFolder = PerWorld<Statics>().packFolder;
    // A chapter's pictures come to tens of megabytes. The whole file is checked while the chapter is being set up,
    // and each payload again as it is read, so that nothing damaged is shown.
    if (!isGoogleAppBundle()) {
        LoadLocalAb(AssetUtility::GetAbPath(realName), Bundle::Check::Meanwhile);
    } else if (!packFolder.empty()) {
        LoadLocalAb(Files::Join(packFolder, realName), Bundle::Check::Meanwhile);
    } else {
        StartCor(ReportMissingPack());
    }
}

Routine AssetRequest_Builtin::ReportMissingPack() {
    startTime = AssetUtility::NowTime();
    // Keeps the report out of LoadAB, so the loader's StartNextRequest has returned before
    // AssetRequestDone calls it again.
    co_await NextFrame{};
    Report(nullptr);
}

}  // namespace Quenby::Asset
