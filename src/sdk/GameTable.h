#pragma once

#include <string_view>

#include "core/assets/AssetBundleManager.h"
#include "core/lib/JsonUtil.h"
#include "engine/assets/TextAsset.h"

namespace Quenby {

/// A table of the bundle "gamedatas". One that is missing or malformed has been logged, and comes back empty: the
/// services can do without theirs, and the game must start all the same.
template <class Table>
Table LoadGameTable(std::string_view name) {
    const Shared<TextAsset> asset = AssetBundleManager::LoadAsset<TextAsset>(AssetBundleNames::gamedatas, name);
    return asset ? Core::JsonUtil::FromJson<Table>(asset->Text(), name).value_or(Table{}) : Table{};
}

}  // namespace Quenby
