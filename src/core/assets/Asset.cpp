#include "core/assets/Asset.h"

#include "core/assets/AssetConfig.h"
#include "core/assets/AssetMobile.h"
#include "core/lib/StringUtil.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"

namespace Quenby::Asset {
namespace {

constexpr const char* kTransparentSprite = "QuenbyMask_a";

struct Statics {
    std::unique_ptr<IAssetInterface> loader;
    Callback<bool> onShowResLoad;
    Callback<bool> onHideResLoad;
};

/// nullptr before Init.
IAssetInterface* Loader() { return PerWorld<Statics>().loader.get(); }

/// A load of several bundles with one report.
struct MultipleAbLoad {
    // Set to the full number before the first request, because a bundle that is already loaded
    // answers inside the loop. Counting up as requests go out would report completion after the
    // first such bundle.
    int waiting = 0;
    Action onComplete;
    Action onFiald;

    static void Load(List<std::string> abNames, bool isShowLoad, Action onComplete, Action onFiald) {
        // Empty names are dropped, and a list with nothing left counts as loaded at once.
        std::erase(abNames, "");
        if (abNames.empty()) return onComplete();

        const auto load = std::make_shared<MultipleAbLoad>(abNames.Count(), std::move(onComplete), std::move(onFiald));
        const Action succeeded = Unowned([load] {
            if (--load->waiting == 0) load->onComplete();
        });
        // The first failure takes the action out, so a later one finds it empty. A failed bundle
        // never lowers the count: with three names and one failure it stops at 1, and onComplete
        // does not run.
        const Action failed = Unowned([load] { std::exchange(load->onFiald, {})(); });
        for (const std::string& name : abNames) Asset::LoadABAsync(name, isShowLoad, succeeded, failed);
    }
};

// Makes a sprite on a 1 by 1 texture if the built-in one is not there, so callers get a sprite
// either way.
std::shared_ptr<Resource> TransparentSprite() {
    if (const Shared<Sprite> builtin = LoadBuiltin<Sprite>(kTransparentSprite)) return builtin.Pointer();
    return std::make_shared<Sprite>(kTransparentSprite, Texture::Create(1, 1));
}

Routine AfterRunningLoad(std::string abName, Action onLoaded, Action onFiald) {
    while (Asset::IsLoading(abName)) co_await NextFrame{};
    // The end of loading does not tell success from failure; whether the bundle is now held does.
    Asset::HasAb(abName) ? onLoaded() : onFiald();
}

}  // namespace

Routine Asset::Init() {
    // Creates the singleton first, since its Update is what drives the loader each frame.
    Instance();
    if (AssetConfig::Get().requestType == AssetConfig::AssetRequestEnum::Builtin) {
        co_await AssetRequest_Builtin::LoadGoogleAppBundlePack();
        co_await NextFrame{};
    }
    // A second run keeps the loader, and with it the bundles and everybody who is waiting for one.
    if (!Loader()) {
        // The loader starts after the configuration is parsed, so the name map is there from its
        // first request.
        AssetConfig::Parse();
        PerWorld<Statics>().loader = std::make_unique<AssetMobile>();
        Loader()->Init();
    }
    co_await NextFrame{};
}

void Asset::Update() {
    if (Loader()) Loader()->Update();
}

bool Asset::IsAnyLoading() { return Loader() && Loader()->IsAnyLoading(); }

bool Asset::IsLoading(std::string_view name) { return Loader() && Loader()->IsLoading(ToLower(name)); }

bool Asset::HasAb(std::string_view name) { return Loader() && Loader()->HasAb(ToLower(name)); }

std::optional<List<std::string>> Asset::GetLoadedABNames() {
    return Loader() ? std::optional(Loader()->GetLoadedABNames()) : std::nullopt;
}

std::shared_ptr<Bundle> Asset::GetAssetBundle(std::string_view name) {
    return Loader() ? Loader()->GetAssetBundle(ToLower(name)) : nullptr;
}

void Asset::LoadABAsync(std::string_view name, Action callback, Action onFiald) {
    LoadABAsync(name, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(std::string_view name, bool isShowLoad, Action callback, Action onFiald) {
    if (Loader()) Loader()->LoadABAsync(ToLower(name), isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const List<std::string>& names, Action callback, Action onFiald) {
    LoadABAsync(names, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const List<std::string>& names, bool isShowLoad, Action callback, Action onFiald) {
    MultipleAbLoad::Load(names, isShowLoad, std::move(callback), std::move(onFiald));
}

Routine Asset::LoadAb(std::string name) { return LoadAb(List<std::string>{std::move(name)}); }

Routine Asset::LoadAb(List<std::string> names) {
    // Without a loader the request below would be dropped unanswered, and the wait would never
    // end.
    if (!Loader()) Fail("The bundles {} were asked for before the asset library had started", Join(names, ", "));

    // Shared, because the routine may be stopped before the answer comes.
    const auto isLoadOk = std::make_shared<std::optional<bool>>();
    LoadABAsync(names, Unowned([isLoadOk] { *isLoadOk = true; }), Unowned([isLoadOk] { *isLoadOk = false; }));
    while (!isLoadOk->has_value()) co_await NextFrame{};
    // One failure is enough to end the wait, even if other bundles of the list are still loading.
    if (!isLoadOk->value()) Fail("The bundles {} could not all be loaded", Join(names, ", "));
}

std::shared_ptr<Resource> Asset::LoadAsset(std::string_view abName, std::string_view assetName, const AssetType& type) {
    const std::string bundle = ToLower(abName);
    std::shared_ptr<Resource> asset = Loader() ? Loader()->LoadAsset(bundle, assetName, type) : nullptr;
    // ShowLog governs the message alone; the caller gets nothing back in either case. The asset
    // name, unlike the bundle's, is passed on in its own case.
    if (!asset && AssetConfig::Get().ShowLog) {
        LogError("AssetBundle加载 {} [{}]  in AB  [{}]  失败", SimpleName(*type.type), assetName, bundle);
    }
    return asset;
}

void Asset::LoadAssetAsync(std::string_view abName, std::string_view assetName, Image& image) {
    LoadAssetAsync<Sprite>(abName, assetName, {&image, &Image::SetSprite});
}

void Asset::LoadAssetAsync(std::string_view abName, std::string_view assetName, const AssetType& type, bool isShowLoad,
                           Callback<const std::shared_ptr<Resource>&> callback) {
    // Copied into strings, because the views may no longer be valid when the load answers.
    const std::string bundle = ToLower(abName), fileName(assetName);
    const bool isSprite = type.kind == Sprite::kKind;

    const Action onFiald = Unowned([=] {
        if (!isSprite) return;
        LogInfo("===未找到资源[{}] int ABName[{}] 默认使用透明图片代替", fileName, bundle);
        callback(TransparentSprite());
    });
    const Action onLoaded = Unowned([=] {
        const std::shared_ptr<Resource> asset = LoadAsset(bundle, fileName, type);
        // A sprite missing from a loaded bundle takes the same way out as a failed bundle. For
        // other types the callback gets the empty result, so it has to be ready for null.
        asset || !isSprite ? callback(asset) : onFiald();
    });

    // A bundle already on its way is polled each frame instead of being requested again;
    // isShowLoad plays no part on this path.
    if (IsLoading(bundle)) {
        Instance().StartRoutine(AfterRunningLoad(bundle, onLoaded, onFiald));
    } else {
        LoadABAsync(bundle, isShowLoad, onLoaded, onFiald);
    }
}

void Asset::Unload(std::string_view name, bool unloadAllLoadedObjects) {
    if (Loader()) Loader()->Unload(ToLower(name), unloadAllLoadedObjects);
}

void Asset::RegisterAB(std::string_view name, std::shared_ptr<Bundle> bundle) {
    if (!Loader()) Fail("The bundle {} was registered before the asset library had started", name);
    Loader()->RegisterAB(ToLower(name), std::move(bundle));
}

void Asset::DeleteCacheAB(const std::string& abName, bool UnloadAb) {
    // The file goes first. If removing it fails, the stored md5 key stays, so the record still
    // matches the file on disk.
    if (!RunGuarded(nullptr, [&] { Files::Remove(AssetUtility::GetCachePath(abName), WorldDisk()); })) return;
    Preferences::DeleteKey(AssetUtility::GetMd5Key(abName));
    Preferences::Save();
    if (UnloadAb) Unload(abName, false);
}

Callback<bool>& Asset::OnShowResLoad() { return PerWorld<Statics>().onShowResLoad; }

Callback<bool>& Asset::OnHideResLoad() { return PerWorld<Statics>().onHideResLoad; }

}  // namespace Quenby::Asset
