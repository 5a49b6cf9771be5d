/*
 * Chooses where a bundle comes from and, when that is the server, fetches, checks, opens and
 * stores it. LoadAB ends either in LoadLocalAb or in Download, which sends a query and starts a
 * routine that polls it frame by frame. TakeDownload turns the response into a bundle or nothing,
 * after which the routine reports or sends again. A non-null m_AbRequest marks the local path, and
 * isDone and isError look at it before the web request.
 */
#include "core/assets/AssetDownload.h"

#include "core/assets/Asset.h"
#include "core/assets/AssetConfig.h"
#include "core/lib/StringUtil.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Preferences.h"

namespace Quenby::Asset {
namespace {

constexpr float kTimeoutSeconds = 30;

std::string Md5Of(std::string_view bytes) { return Crypto::ToHex(Crypto::Md5(bytes)); }

}  // namespace

bool AssetDownload::isDone() const {
    return m_AbRequest ? m_AbRequest->isDone : m_WebRequest && m_WebRequest->IsDone();
}

// A local open that fails is not an error here; it shows only as a null bundle in the report.
// Before either path has begun, the answer is true.
bool AssetDownload::isError() const {
    if (m_AbRequest) return false;
    return !m_WebRequest || (m_WebRequest->IsDone() && m_WebRequest->Response().Failed());
}

void AssetDownload::Download() {
    startTime = AssetUtility::NowTime();
    // The routine dereferences m_WebRequest without a check, so Send has to fill it first.
    Send();
    StartCor(AwaitDownload());
    Asset::OnShowResLoad().CallGuarded(isShowLoad);
}

void AssetDownload::ReLoad() {
    if (!m_WebRequest || !isCanReLoad()) return;
    // This counts repeats, not sends: a start value of 1 allows two sends in all, and 3 allows
    // four.
    --reLoadCount;
    Send();
}

void AssetDownload::Send() {
    std::string_view server = AssetConfig::Get().cdnUrl_AppRemote;
    if (server.ends_with('/')) server.remove_suffix(1);
    m_WebRequest.emplace(WebQuery{
        .url = fmt::format("{}/StreamingAssets/{}/{}", server, AssetUtility::GetPlatformName(), UrlEncode(realName)),
        .timeout = kTimeoutSeconds});
}

Routine AssetDownload::AwaitDownload() {
    for (;;) {
        co_await NextFrame{};
        if (!m_WebRequest->IsDone()) continue;
        std::shared_ptr<Bundle> bundle = TakeDownload();
        // A null bundle is reported only once no tries remain. ReLoad goes through Send and not
        // Download, so startTime stays at the first send and useTime covers every try.
        if (bundle || !isCanReLoad()) co_return Report(std::move(bundle));
        ReLoad();
    }
}

std::shared_ptr<Bundle> AssetDownload::TakeDownload() {
    const WebResponse& response = m_WebRequest->Response();
    std::shared_ptr<Bundle> bundle;
    // Cache comes last, so an Error from it finds the bundle already set: the warning changes its
    // wording and the bundle is still returned. An empty md5 skips the comparison.
    try {
        if (!response.IsOk()) Fail("status {} {}", response.code, response.error);
        if (!md5.empty() && Md5Of(response.body) != ToLower(md5)) Fail("it does not match its md5");
        bundle = Bundle::OpenBytes(abName, response.body);
        Cache(response.body);
    } catch (const Error& error) {
        LogWarning("The download of {} {}: {}", abName, bundle ? "cannot be cached" : "failed", error.what());
    }
    return bundle;
}

void AssetRequest_AppRemote::LoadAB() {
    const bool isOutdated = !md5.empty() && md5 != Preferences::GetString(AssetUtility::GetMd5Key(abName));
    const std::string cached = AssetUtility::GetCachePath(abName);
    const std::string shipped = AssetUtility::GetAbPath(abName);

    if (!isOutdated && Files::IsFile(cached)) {
        Log("AssetRequest_AppRemote->开始加载缓存AB:" + Files::NameOf(cached));
        LoadLocalAb(cached);
    } else if (!isOutdated && Files::IsFile(shipped)) {
        Log("AssetRequest_AppRemote->开始加载内部AB:" + Files::NameOf(shipped));
        LoadLocalAb(shipped);
    } else {
        Log("AssetRequest_AppRemote->开始加载远端AB:" + realName);
        Download();
    }
}

void AssetRequest_AppRemote::Cache(const std::string& bytes) {
    const std::string path = AssetUtility::GetCachePath(abName);
    Files::Replace(path, bytes, WorldDisk());
    LogInfo("资源保存成功!{}", path);
    // Stored only after the file is in place. If Replace throws, the preference keeps its old
    // value and does not vouch for a file that was never written.
    Preferences::SetString(AssetUtility::GetMd5Key(abName), md5);
}

// A damaged cache would otherwise fail every later load too.
void AssetRequest_AppRemote::OnOpenFailed() { Asset::DeleteCacheAB(abName, false); }

void AssetRequest_WebGL::LoadAB() {
    Log("AssetRequest_WebGL->开始加载AB->:" + abName);
    const AssetConfig& config = AssetConfig::Get();
    std::string file;
    if (config.requestType == AssetConfig::AssetRequestEnum::Webgl_weixin) {
        file = AssetUtility::GetAbPath(realName);
    } else if (config.cdnUrl_AppRemote.empty()) {
        file = Files::Join(Folders::Content(), "WebGL/" + realName);
    } else if (Files::IsFile(CachePath())) {
        file = CachePath();
    } else {
        // Download raises OnShowResLoad itself, so returning here keeps it from being raised
        // twice.
        return Download();
    }
    LoadLocalAb(file);
    Asset::OnShowResLoad().CallGuarded(isShowLoad);
}

// The md5 is part of the file name, so a bundle with a new md5 misses the old file and is
// downloaded. No preference is needed to tell versions apart.
std::string AssetRequest_WebGL::CachePath() const {
    return Files::Join(Folders::Data(), fmt::format("cache/{}_{}", abName, Md5Of(md5.empty() ? realName : md5)));
}

void AssetRequest_WebGL::Cache(const std::string& bytes) { Files::Replace(CachePath(), bytes, WorldDisk()); }

void AssetRequest_WebGL::OnOpenFailed() {
    RunGuarded(this, [this] { Files::Remove(CachePath(), WorldDisk()); });
}

}  // namespace Quenby::Asset
