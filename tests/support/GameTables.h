#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/assets/AssetBundleManager.h"
#include "core/localization/LanguageManager.h"
#include "core/save/GameDataManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAsset.h"

namespace Quenby {

/// The JSON of tables by their names: {{"BagItem", R"({"bagItem": [{"Name": "Key"}]})"}}.
using TableTexts = std::map<std::string, std::string>;

/// Starts the asset library with a bundle "gamedatas" of these tables and `others`. A table not named has no rows.
inline void InstallTables(TableTexts tables = {}, std::vector<BundleItem> others = {}) {
    for (const char* name : {"BagItem", "ChatData", "RoleData", "InferenceData", "ClueData", "ResultData", "Describe",
                             "LanguageText", "ChatTexts"}) {
        tables.try_emplace(name, "{}");
    }
    for (const auto& [name, json] : tables) others.push_back({std::string(TextAsset::kKind), name, {}, json});

    AssetBundleManager& assets = AssetBundleManager::Instance();
    const RoutineHandle start = assets.StartRoutine(assets.Init());
    while (start.IsRunning()) World::Current().Step(0);
    Asset::Asset::RegisterAB("gamedatas", Bundle::OpenBytes("gamedatas", Bundle::Write(others)));
}

/// The same, and then opens the settings and loads the tables as the game's start-up does. No chapter is open yet.
inline void StartGameData(TableTexts tables = {}, std::vector<BundleItem> others = {}) {
    InstallTables(std::move(tables), std::move(others));
    FileManager::Init();
    GameDataManager::Init();
    LanguageManager::Instance().Init();
}

}  // namespace Quenby
