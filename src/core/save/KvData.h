#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/lib/JsonUtil.h"

namespace Quenby {

/// The back ends of KvData, as flags. `Default` acts as `File`.
enum class KvDataSaveType { Default = 1, Preferences = 2, Sql = 4, File = 8, NotSave = 100 };

constexpr KvDataSaveType operator|(KvDataSaveType a, KvDataSaveType b) {
    return KvDataSaveType(static_cast<int>(a) | static_cast<int>(b));
}

/// Where KvData keeps its values: `KvDataConfig::saveType() = KvDataSaveType::NotSave`.
class KvDataConfig {
public:
    static KvDataSaveType& saveType();
    /// The folder of the file back end; empty at first.
    static std::string& fileSavePath();
};

namespace Core {

/// Texts by key, in a file each, in the preferences or in SQLite, as KvDataConfig says. Progress is not kept here.
class KvData {
public:
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);

    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    /// A stored text that is no number reads as 0.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    /// The stored text read as JSON.
    template <class T>
    static std::optional<T> GetString(const std::string& key) {
        const std::string json = GetString(key, {});
        return json.empty() ? std::nullopt : JsonUtil::FromJson<T>(json, SimpleName(typeid(T)));
    }

    /// The file back end is not asked.
    static bool HasKey(const std::string& key);
};

}  // namespace Core
}  // namespace Quenby
