/*
 * Loads a table's text, parses it and fills a root record, telling an empty table (false) from a
 * broken one (an Error).
 */
#include "core/config/TableLoading.h"

#include "core/assets/AssetBundleManager.h"
#include "core/lib/StringUtil.h"
#include "engine/assets/TextAsset.h"
#include "engine/io/Json.h"
#include "engine/scene/Serialize.h"

namespace Quenby::Tables {

bool ReadInto(std::string_view asset, const Type& type, void* root) {
    const Shared<TextAsset> text = AssetBundleManager::LoadAsset<TextAsset>(AssetBundleNames::gamedatas, asset);
    if (!text) Fail("The table {} is missing", asset);
    // Checked before parsing because blank text is not valid JSON and would otherwise be reported
    // as unreadable.
    if (Trim(text->Text()).empty()) return false;
    try {
        const Value value = ParseJson(text->Text());
        ReadValue(type, root, value);
        return !value.IsNull();
    } catch (const Error& error) {
        // Raised again with the table's name, which the parser does not know.
        Fail("The table {} cannot be read: {}", asset, error.what());
    }
}

void FailDuplicate(std::string_view complaint, const std::string& key) {
    const std::string message = fmt::format("------------>{}:  {}", complaint, key);
    LogError("{}", message);
    throw Error(message);
}

}  // namespace Quenby::Tables
