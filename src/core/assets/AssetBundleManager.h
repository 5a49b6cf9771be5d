#pragma once

#include "core/assets/Asset.h"

namespace Quenby {

class AudioClip;
class Sprite;
class Template;

/// The base bundles, loaded at start-up and kept.
enum class AssetBundleNames { gamedatas, textures, sounds, others, prefabs };

std::string NameOf(AssetBundleNames bundle);
/// The names of all five, in order.
List<std::string> AllAssetBundleNames();

/// The game's way to its content. An asset that the named bundle lacks is taken from any loaded bundle; one that none
/// has gives nothing, with an error in the log.
class AssetBundleManager : public Core::MonoSingleton<AssetBundleManager> {
public:
    Routine Init();

    /// `callback` once all have loaded, or `onFiald` once at the first that fails.
    void LoadAssetBundleAsync(const List<std::string>& assetBundleNames, Action callback, Action onFiald = {});
    void LoadAssetBundleAsync(AssetBundleNames assetBundleName, Action callback, Action onFiald = {});

    template <class T>
    static Shared<T> LoadAsset(std::string_view assetBundleName, std::string_view assetName) {
        return Asset::Asset::LoadAsset<T>(assetBundleName, assetName);
    }
    template <class T>
    static Shared<T> LoadAsset(AssetBundleNames assetBundleName, std::string_view assetName) {
        return LoadAsset<T>(NameOf(assetBundleName), assetName);
    }
    template <class T>
    static void LoadAssetAsync(AssetBundleNames assetBundleName, std::string_view assetName,
                               Callback<Shared<T>> callBack) {
        Asset::Asset::LoadAssetAsync<T>(NameOf(assetBundleName), assetName, std::move(callBack));
    }

    static Shared<Sprite> GetSprite(std::string_view spriteName);
    static Shared<AudioClip> GetAudioClip(std::string_view soundName);
    static Shared<Template> GetPrefabs(std::string_view prefabsName);

    void UnloadUnusedAssets();
    /// Frees memory between chapters. Loaded bundles stay, so templates taken from them stay usable.
    void UnloadMission();
};

/// A chapter's three bundles.
class AssetBundleLoad {
public:
    static std::string GetTexturesName(int nowChapter);
    static std::string GetPrefabName(int nowChapter);
    static std::string GetOthersName(int nowChapter);
    static std::string GetNowTexturesName();
    static std::string GetNowPrefabName();
    static std::string GetNowOthersName();

    /// Runs `call` when all three have loaded, at once if they already have, and never if one fails.
    static void AssetBundleLoadByChapter(int chapter, Action call);
};

}  // namespace Quenby
