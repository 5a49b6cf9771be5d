/*
 * Keeps the loaded bundles by name and queues requests for the others. LoadABAsync answers at once
 * for a loaded bundle, joins a request under way or creates one, and StartNextRequest moves
 * requests from the waiting list to the running list while there is room. A finished request comes
 * back through AssetRequestDone, which frees its place, registers the bundle and runs the callers'
 * actions. A name stays in m_AssetRequests through both lists, until its request reports.
 */
#include "core/assets/AssetMobile.h"

#include "core/assets/AssetConfig.h"
#include "core/assets/AssetDownload.h"
#include "core/lib/Singleton.h"
#include "engine/anim/Clip.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"

namespace Quenby::Asset {
namespace {

using RequestKind = AssetConfig::AssetRequestEnum;

constexpr int kMaxLocalRequests = 200;

AssetRequestBase& NewRequest() {
    switch (AssetConfig::Get().requestType) {
        case RequestKind::Builtin: return AssetRequest_Builtin::alloc();
        case RequestKind::Remote: return AssetRequest_AppRemote::alloc();
        // The three Webgl values share one class, whose LoadAB treats Webgl_weixin differently.
        default: return AssetRequest_WebGL::alloc();
    }
}

}  // namespace

ABObject& ABObject::Create(const std::string& abname, std::shared_ptr<Bundle> abundle) {
    ABObject& made =
        Object::Create(abname, MonoSingletonCreator::FindObjectAtPath("[ABGroup]", true).Get()).Add<ABObject>();
    made.abName = abname;
    made.bundle = std::move(abundle);
    OpenBundles::Add(made.bundle);
    return made;
}

void ABObject::Unload(bool unloadAllLoadedObjects) {
    // Remove needs the bundle itself, so it comes before the reset. It undoes the Add in Create.
    if (bundle) OpenBundles::Remove(*bundle);
    bundle.reset();
    GetObject().Destroy();
}

std::shared_ptr<Resource> ABObject::LoadAsset(std::string_view name, const AssetType& type) const {
    return bundle ? bundle->Load(type.kind, name, type.make) : nullptr;
}

// Asks the bundle for the kind stored under the name and loads with the first listed type that
// matches. For a sprite, Template is passed over and Sprite is used. A kind outside the list gives
// nullptr.
std::shared_ptr<Resource> ABObject::LoadAsset(std::string_view name) const {
    for (const AssetType& type :
         {AssetType::Of<Template>(), AssetType::Of<Sprite>(), AssetType::Of<AudioClip>(), AssetType::Of<TextAsset>(),
          AssetType::Of<Material>(), AssetType::Of<Clip>(), AssetType::Of<Font>()}) {
        if (bundle && bundle->KindOf(name) == type.kind) return LoadAsset(name, type);
    }
    return nullptr;
}

void AssetMobile::Init() {
    // Other request types keep the limit of 3 set in the header.
    if (AssetConfig::Get().requestType == RequestKind::Builtin) m_MaxReqCount = kMaxLocalRequests;
}

void AssetMobile::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action onComplete, Action onFiald) {
    if (HasAb(sAbName)) return onComplete();

    // A later caller only adds its actions to the request under way. Its isShowLoad is not used;
    // the first caller's stands.
    if (const auto* running = m_AssetRequests.Find(sAbName)) {
        (*running)->onComplete.push_back(std::move(onComplete));
        (*running)->onFiald.push_back(std::move(onFiald));
        LogInfo("=={} 正在加载中...", sAbName);
        return;
    }
    if (!Files::IsPlainName(sAbName)) {
        LogError("\"{}\" cannot be the name of a bundle", sAbName);
        onFiald.CallGuarded();
        return;
    }
    if (!AssetConfig::GetAbConfig(sAbName)) {
        LogInfo("未发现 AB:[{}]的映射文件", sAbName);
        return;
    }

    AssetRequestBase& request = NewRequest();
    request.Create(sAbName, isShowLoad, std::move(onComplete), std::move(onFiald));
    // Create and OnDone must both come before StartNextRequest, which may call LoadAB on this very
    // request: LoadAB reads realName, and the report goes through OnDone.
    request.OnDone = {this, &AssetMobile::AssetRequestDone};
    m_AssetRequests[sAbName] = request;
    m_AssetReqList.push_back(request);
    StartNextRequest();
}

// Starts at most one request. It is called once for each request added and once for each that
// ends, which keeps the places filled. With a limit of 3 and five bundles asked for, three start
// and two wait; the first to report lets the fourth start.
void AssetMobile::StartNextRequest() {
    if (m_AssetReqList.empty() || m_AbReqQueue.Count() >= m_MaxReqCount) return;
    const Ref<AssetRequestBase> request = m_AssetReqList.front();
    m_AssetReqList.RemoveAt(0);
    m_AbReqQueue.push_back(request);
    request->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& request) {
    // The request leaves both containers before any action runs. An action that asks for the same
    // bundle again after a failure therefore gets a new request, instead of joining one whose
    // actions are already being run.
    m_AbReqQueue.Remove(&request);
    m_AssetRequests.Remove(request.abName);
    StartNextRequest();

    if (!request.assetBundle()) {
        LogError("==AssetBundle [{}] 未能加载成功!", request.abName);
        request.OnFiald();
        return;
    }
    // Registered before the actions run, so that they can already load from the bundle.
    RegisterAB(request.abName, request.assetBundle());
    request.OnComplete();
    request.Log(fmt::format("AssetBundle:[{}] 加载成功 耗时:{}ms", request.abName, request.useTime));
}

// Tries the named bundle first and then all loaded ones, so a resource is found even if it lies in
// another bundle than the one named. Exceptions end here as a log entry and nullptr.
std::shared_ptr<Resource> AssetMobile::LoadAsset(const std::string& sAbName, std::string_view assetName,
                                                 const AssetType& type) try {
    if (assetName.empty()) {
        LogError("==加载的资源名称为[空]");
        return nullptr;
    }
    const Ref<ABObject>* named = m_ABLoaded.Find(sAbName);
    // An entry whose object is gone ends the call without a search of the other bundles.
    if (named && !*named) {
        LogError("==AB[{}]未加载", sAbName);
        return nullptr;
    }

    std::shared_ptr<Resource> asset = named ? (*named)->LoadAsset(assetName, type) : nullptr;
    if (!asset) asset = SearchAllBundles(assetName, type);
    // A bundle that is loaded but lacks the resource gives nullptr without this message.
    if (!asset && !named) LogError("==AB 资源[{}]还未加载!", sAbName);
    return asset;
} catch (const std::exception& error) {
    LogError("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", sAbName, assetName, error.what());
    return nullptr;
}

// If several bundles hold the name, the first in the map's order wins.
std::shared_ptr<Resource> AssetMobile::SearchAllBundles(std::string_view assetName, const AssetType& type) const {
    for (const auto& [name, loaded] : m_ABLoaded) {
        if (!loaded) continue;
        if (auto asset = loaded->LoadAsset(assetName, type)) return asset;
    }
    return nullptr;
}

void AssetMobile::Unload(const std::string& sAbName, bool unloadAllLoadedObjects) {
    const Ref<ABObject>* loaded = m_ABLoaded.Find(sAbName);
    if (loaded && *loaded) (*loaded)->Unload(unloadAllLoadedObjects);
    // HasAb looks only at the key, so the entry must go even when its object is already gone;
    // otherwise the name would still count as loaded.
    m_ABLoaded.Remove(sAbName);
}

List<std::string> AssetMobile::GetLoadedABNames() const {
    List<std::string> names;
    for (const auto& [name, request] : m_AssetRequests) names.push_back(name);
    return names;
}

void AssetMobile::RegisterAB(const std::string& abName, std::shared_ptr<Bundle> bundle) {
    m_ABLoaded[abName] = ABObject::Create(abName, std::move(bundle));
}

std::shared_ptr<Bundle> AssetMobile::GetAssetBundle(const std::string& abName) const {
    const Ref<ABObject>* loaded = m_ABLoaded.Find(abName);
    return loaded && *loaded ? (*loaded)->bundle : nullptr;
}

}  // namespace Quenby::Asset
