#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "core/lib/Singleton.h"
#include "engine/io/Database.h"

namespace Quenby::Core {

/// Typed values by key in an SQLite table, mirrored in memory. A statement that fails is logged as a warning, and the
/// memory keeps what the caller stored.
class SqlData {
public:
    /// What the column "valueType" holds.
    enum class EDataType { String = 1, Int, Long, Float };

    /// A database of this name in "quenby" seeds the store on its first opening.
    static constexpr const char* PATH_DATABASE = "quenby.db";
    static constexpr const char* tableName = "data";

    SqlData();
    /// Reads the table into memory, or makes it.
    void LoadData();
    void Close();

    void SetValue_String(const std::string& key, const std::string& value);
    void SetValue_Int(const std::string& key, int value);
    void SetValue_Long(const std::string& key, std::int64_t value);
    void SetValue_Float(const std::string& key, float value);
    /// A value of another type is converted; one that does not convert gives the default.
    std::string GetValue_String(const std::string& key, const std::string& defaultValue) const;
    int GetValue_Int(const std::string& key, int defaultValue) const;
    std::int64_t GetValue_Long(const std::string& key, std::int64_t defaultValue) const;
    float GetValue_Float(const std::string& key, float defaultValue) const;
    void DeleteValue(const std::string& key);
    bool ContainsKey(const std::string& key) const { return dataHashTable.contains(key); }

    /// Keys and values go in `parameters`, never in the statement.
    void ExecuteNonQuery(std::string_view statement, const Value::Array& parameters = {});
    /// The rows, which last until the next statement; nullptr after a failure.
    const Value::Array* ExecuteReader(std::string_view statement, const Value::Array& parameters = {});
    /// True when the first value is above 0.
    bool ExecuteScalar(std::string_view statement, const Value::Array& parameters = {});
    bool ExistTable(const std::string& name);
    /// Reads one of the six columns into Reader().
    bool SQL_Select(const std::string& key);
    const std::optional<Value::Array>& Reader() const { return SqlDataReader; }

    /// The database's address, "URI=file:" and its path, after seeding it from `databasePath` when it is new.
    static std::string GetDataPath(const std::string& databasePath);

private:
    /// In the order of EDataType.
    using Stored = std::variant<std::string, int, std::int64_t, float>;

    std::optional<Value::Array> Execute(std::string_view tag, std::string_view statement,
                                        const Value::Array& parameters);
    void Store(const std::string& key, Stored value);
    static std::optional<Stored> ReadRow(const Value& row);

    std::optional<Database> SqlConnection;
    std::optional<Value::Array> SqlDataReader;
    std::unordered_map<std::string, Stored> dataHashTable;
};

/// The SQL back end of KvData. While it is closed, and for an empty key, writes do nothing and reads give the default.
class SqlMgr : public Singleton<SqlMgr> {
public:
    void Init();
    void Clear() { playerData.reset(); }

    void SetString(const std::string& key, const std::string& values);
    void SetInt(const std::string& key, int values);
    void SetLong(const std::string& key, std::int64_t values);
    void SetFloat(const std::string& key, float values);
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    void DeleteValue(const std::string& keys);
    bool HasKey(const std::string& key) const { return Takes(key) && playerData->ContainsKey(key); }

private:
    bool Takes(const std::string& key) const { return playerData && !key.empty(); }

    std::optional<SqlData> playerData;
};

}  // namespace Quenby::Core
