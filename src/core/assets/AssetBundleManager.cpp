/*
 * Gives the game its content by bundle and asset name, passing requests on to the asset library.
 * Base bundles are named through an enum, and chapter bundles through names built from the chapter
 * number. Init has to finish before loads are answered.
 */
#include "core/assets/AssetBundleManager.h"

#include "core/assets/AssetConfig.h"
#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "core/save/DataMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Quenby {

// The order must match AssetBundleNames, because NameOf uses the enum's value as an index: sounds
// is 2 and gives the third name.
List<std::string> AllAssetBundleNames() { return {"gamedatas", "textures", "sounds", "others", "prefabs"}; }

std::string NameOf(AssetBundleNames bundle) { return AllAssetBundleNames()[static_cast<int>(bundle)]; }

Routine AssetBundleManager::Init() {
    // Switched on before the library starts, so that failed asset lookups are logged from the
    // beginning.
    Asset::AssetConfig::Get().ShowLog = true;
    co_await Asset::Asset::Init();
}

void AssetBundleManager::LoadAssetBundleAsync(const List<std::string>& assetBundleNames, Action callback,
                                              Action onFiald) {
    Asset::Asset::LoadABAsync(assetBundleNames, std::move(callback), std::move(onFiald));
}

void AssetBundleManager::LoadAssetBundleAsync(AssetBundleNames assetBundleName, Action callback, Action onFiald) {
    Asset::Asset::LoadABAsync(NameOf(assetBundleName), std::move(callback), std::move(onFiald));
}

Shared<Sprite> AssetBundleManager::GetSprite(std::string_view spriteName) {
    return LoadAsset<Sprite>(AssetBundleNames::textures, spriteName);
}

Shared<AudioClip> AssetBundleManager::GetAudioClip(std::string_view soundName) {
    return LoadAsset<AudioClip>(AssetBundleNames::sounds, soundName);
}

Shared<Template> AssetBundleManager::GetPrefabs(std::string_view prefabsName) {
    return LoadAsset<Template>(AssetBundleNames::prefabs, prefabsName);
}

void AssetBundleManager::UnloadUnusedAssets() {
    // Nothing is left to do here: a resource goes with its last handle, and a picture's pixels when long unused.
}

void AssetBundleManager::UnloadMission() {
    // The list is a copy, so unloading inside the loop does not disturb it. Before the library has
    // started there is none, and the loop is skipped.
    if (const auto names = Asset::Asset::GetLoadedABNames()) {
        LogInfo("UnloadMission");
        // These are the bundles still on their way, so no loaded one is touched.
        for (const std::string& name : *names) {
            // Base bundles are passed over by name: "chapter4_textures" is unloaded, "textures" is
            // not.
            if (!Contains(name, "chapter")) continue;
            LogInfo("add======{}", name);
            Asset::Asset::Unload(name, true);
        }
    }
    UnloadUnusedAssets();
}

// Chapter 4 gives "chapter4_textures". These names must match those of the bundles themselves, as
// they are what the loader is asked for.
std::string AssetBundleLoad::GetTexturesName(int nowChapter) { return fmt::format("chapter{}_textures", nowChapter); }

std::string AssetBundleLoad::GetPrefabName(int nowChapter) { return fmt::format("chapter{}_prefabs", nowChapter); }

std::string AssetBundleLoad::GetOthersName(int nowChapter) { return fmt::format("chapter{}_others", nowChapter); }

// The chapter is read at each call, so the answer changes as soon as the current chapter does.
std::string AssetBundleLoad::GetNowTexturesName() { return GetTexturesName(DataMgr::NowChapter()); }

std::string AssetBundleLoad::GetNowPrefabName() { return GetPrefabName(DataMgr::NowChapter()); }

std::string AssetBundleLoad::GetNowOthersName() { return GetOthersName(DataMgr::NowChapter()); }

void AssetBundleLoad::AssetBundleLoadByChapter(int chapter, Action call) {
    const List<std::string> names{GetTexturesName(chapter), GetPrefabName(chapter), GetOthersName(chapter)};
    Log::i(fmt::format("==LoadAb chapter:{},textures:{},prefab:{},other:{}", chapter, names[0], names[1], names[2]));

    // Chapter and action are captured by value, since the answer may come long after this call has
    // returned.
    const Action onLoaded = Unowned([chapter, call] {
        LogInfo("==加载成功:{}", chapter);
        call();
    });
    // A failure ends in the log; the caller is not told, so nothing that waits on `call` goes on.
    const Action onFiald = Unowned([chapter] { LogInfo("==加载失败:{}", chapter); });
    AssetBundleManager::Instance().LoadAssetBundleAsync(names, onLoaded, onFiald);
}

}  // namespace Quenby
