/*
 * Keeps typed values by key in a SQLite table, with a copy of them in memory. SqlMgr::Init opens
 * the database and has LoadData fill dataHashTable; after that the getters read memory alone,
 * while Store and DeleteValue change both memory and table. Statements all pass through Execute,
 * which turns an Error into an empty result, so a database that fails leaves the values working in
 * memory. SqlMgr asks Takes before it forwards a key; on a refusal a getter returns its default
 * and a setter or delete does nothing.
 */
#include "core/save/SqlData.h"

#include <cmath>
#include <utility>

#include "core/lib/EngineExtensions.h"
#include "core/lib/FileUtil.h"
#include "core/lib/Log.h"
#include "core/lib/StringUtil.h"
#include "core/save/FileManager.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace Quenby::Core {
namespace {

constexpr std::string_view kAddressPrefix = "URI=file:";

struct Column {
    std::string_view name;
    std::string_view type;
};

constexpr Column kKey{"key", "TEXT"};
constexpr Column kValueType{"valueType", "INTEGER"};
constexpr Column kValueInt{"valueInt", "INTEGER"};
constexpr Column kValueString{"valueString", "TEXT"};
constexpr Column kValueFloat{"valueFloat", "REAL"};
// Kept as text: Store writes it with to_string and ReadRow parses it back.
constexpr Column kValueLong{"valueLong", "TEXT"};
constexpr std::array kColumns{kKey, kValueType, kValueInt, kValueString, kValueFloat, kValueLong};

}  // namespace

// GetDataPath returns the path behind a prefix, which is cut off again here by its length. After
// an Error SqlConnection stays empty, and each later statement fails inside Execute.
SqlData::SqlData() {
    try {
        SqlConnection.emplace(GetDataPath(PATH_DATABASE).substr(kAddressPrefix.size()), WorldDisk().sync);
    } catch (const Error& error) {
        LogInfo("{}", error.what());
    }
}

std::string SqlData::GetDataPath(const std::string& databasePath) {
    const std::string seed = fmt::format("{}/quenby/{}", Folders::Persistent(), databasePath);
    const std::string target = Files::Join(FileManager::dbPath(), "data.db");
    // The seed is copied just when there is no data.db yet; copying at each start would overwrite
    // the stored values.
    if (!Files::IsFile(target)) FileUtil::CopyFile(seed, target, false);
    return fmt::format("{}{}", kAddressPrefix, target);
}

void SqlData::Close() {
    SqlDataReader.reset();
    SqlConnection.reset();
}

void SqlData::LoadData() {
    // A new table has no rows to load. Its key column carries no unique constraint, so one row per
    // key rests on Store, which looks before it inserts.
    if (!ExistTable(tableName)) {
        List<std::string> columns;
        for (const Column& column : kColumns) columns.push_back(fmt::format("{} {}", column.name, column.type));
        ExecuteNonQuery(fmt::format("Create Table {} ({})", tableName, Join(columns, ",")));
        return;
    }
    // `rows` points into SqlDataReader, which the next statement of any kind resets, so the loop
    // must not run one.
    if (const Value::Array* rows = ExecuteReader(fmt::format("select * from {}", tableName))) {
        for (const Value& row : *rows) {
            // Caught per row, so that one unreadable row does not keep the others from loading.
            try {
                if (const auto value = ReadRow(row)) dataHashTable.insert_or_assign(row[kKey.name].AsString(), *value);
            } catch (const Error& error) {
                Log::w("SqlData LoadData", error.what());
            }
        }
    }
    SqlDataReader.reset();
}

std::optional<SqlData::Stored> SqlData::ReadRow(const Value& row) {
    switch (static_cast<EDataType>(row[kValueType.name].AsInt())) {
        case EDataType::String: return row[kValueString.name].AsString();
        case EDataType::Int: return row[kValueInt.name].AsInt();
        case EDataType::Long: return ToLong(row[kValueLong.name].AsString());
        case EDataType::Float: return row[kValueFloat.name].AsFloat();
    }
    // A valueType outside the four kinds gives nothing, and LoadData passes over that row.
    return std::nullopt;
}

// The type is written as the variant's index plus one and cast back to EDataType in ReadRow, so
// the order of Stored's alternatives and the enum's values must agree.
void SqlData::Store(const std::string& key, Stored value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto* integer = std::get_if<int>(&value);
    const auto* large = std::get_if<std::int64_t>(&value);
    const auto* real = std::get_if<float>(&value);
    // All the columns, so that a key which changes its type leaves nothing of the old one.
    const Value::Array row{key,
                           static_cast<int>(value.index()) + 1,
                           integer ? Value(*integer) : Value(),
                           text ? Value(*text) : Value(),
                           real ? Value(double{*real}) : Value(),
                           large ? Value(std::to_string(*large)) : Value()};
    // The table is asked rather than the memory, which also holds keys whose insert failed.
    if (ExecuteScalar("select count(*) from data where key = ?", Value::Array{Value(key)})) {
        // The numbered placeholders let the update use the same array as the insert, although the
        // key comes last in this statement.
        ExecuteNonQuery(
            "update data set valueType = ?2, valueInt = ?3, valueString = ?4, valueFloat = ?5, valueLong = ?6 "
            "where key = ?1",
            row);
    } else {
        ExecuteNonQuery(
            "insert into data (key, valueType, valueInt, valueString, valueFloat, valueLong) values (?, ?, ?, ?, ?, ?)",
            row);
    }
    // Done even when the statement failed, so the getters see the new value at once. It must stay
    // last: the pointers above look into `value`, which is moved from here.
    dataHashTable.insert_or_assign(key, std::move(value));
}

void SqlData::SetValue_String(const std::string& key, const std::string& value) { Store(key, value); }
void SqlData::SetValue_Int(const std::string& key, int value) { Store(key, value); }
void SqlData::SetValue_Long(const std::string& key, std::int64_t value) { Store(key, value); }
void SqlData::SetValue_Float(const std::string& key, float value) { Store(key, value); }

std::string SqlData::GetValue_String(const std::string& key, const std::string& defaultValue) const {
    const auto found = dataHashTable.find(key);
    if (found == dataHashTable.end()) return defaultValue;
    // Any stored type can be read as text: an int 7 gives "7".
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

std::int64_t SqlData::GetValue_Long(const std::string& key, std::int64_t defaultValue) const {
    constexpr float kBeyondLong = 0x1p63f;
    const auto found = dataHashTable.find(key);
    // A float is rounded rather than parsed from its text, since "2.6" is no whole number; 2.6
    // gives 3. At 2^63 and beyond, or for NaN, the comparison fails and the default is returned,
    // because llrint has no valid result there.
    if (const float* real = found == dataHashTable.end() ? nullptr : std::get_if<float>(&found->second)) {
        return std::abs(*real) < kBeyondLong ? std::llrint(*real) : defaultValue;
    }
    return TryParseLong(GetValue_String(key, {})).value_or(defaultValue);
}

int SqlData::GetValue_Int(const std::string& key, int defaultValue) const {
    const std::int64_t value = GetValue_Long(key, defaultValue);
    // A value too large for an int is not cut down: 3000000000 gives the default.
    return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

float SqlData::GetValue_Float(const std::string& key, float defaultValue) const {
    return ToFloat(GetValue_String(key, {}), defaultValue);
}

void SqlData::DeleteValue(const std::string& key) {
    dataHashTable.erase(key);
    ExecuteNonQuery("delete from data where key = ?", Value::Array{Value(key)});
}

std::optional<Value::Array> SqlData::Execute(std::string_view tag, std::string_view statement,
                                             const Value::Array& parameters) {
    // Ends the life of the rows that the last ExecuteReader handed out.
    SqlDataReader.reset();
    try {
        // Raised inside the try, so a closed database ends like a failed statement, with nullopt.
        // A statement that ran without finding rows gives an empty array instead.
        if (!SqlConnection) Fail("The database is not open");
        return SqlConnection->Run(statement, parameters);
    } catch (const Error& error) {
        Log::w(tag, error.what());
        return std::nullopt;
    }
}

void SqlData::ExecuteNonQuery(std::string_view statement, const Value::Array& parameters) {
    Execute("SqlData ExecuteNonQuery", statement, parameters);
}

const Value::Array* SqlData::ExecuteReader(std::string_view statement, const Value::Array& parameters) {
    SqlDataReader = Execute("SqlData ExecuteReader", statement, parameters);
    return SqlDataReader ? &*SqlDataReader : nullptr;
}

// True when the first column of the first row is at least 1, as for a count(*) that found
// something. A failed statement also gives false, which sends Store to its insert and LoadData to
// creating the table.
bool SqlData::ExecuteScalar(std::string_view statement, const Value::Array& parameters) {
    const std::optional<Value::Array> rows = Execute("SqlData ExecuteScalar", statement, parameters);
    if (!rows || rows->empty()) return false;
    const Value& first = rows->front().AsObject().front().second;
    return first.IsString() ? ToLong(first.AsString()) > 0 : first.IsNumber() && first.AsDouble() >= 1;
}

bool SqlData::ExistTable(const std::string& name) {
    return ExecuteScalar("select count(*) from sqlite_master where type = 'table' and name = ?",
                         Value::Array{Value(name)});
}

bool SqlData::SQL_Select(const std::string& key) {
    // A column's name cannot be bound, so only the known ones get into the statement.
    if (std::ranges::find(kColumns, key, &Column::name) == kColumns.end()) {
        Log::w("SqlData SQL_Select", fmt::format("There is no column \"{}\"", key));
        return false;
    }
    // True means that the statement ran, even if it found no rows. The rows stay in SqlDataReader
    // until the next statement.
    return ExecuteReader(fmt::format("select {} from {}", key, tableName)) != nullptr;
}

// Calling it again replaces the SqlData and reads the table anew, so values whose write had failed
// are gone.
void SqlMgr::Init() { playerData.emplace().LoadData(); }

void SqlMgr::SetString(const std::string& key, const std::string& values) {
    if (Takes(key)) playerData->SetValue_String(key, values);
}

void SqlMgr::SetInt(const std::string& key, int values) {
    if (Takes(key)) playerData->SetValue_Int(key, values);
}

void SqlMgr::SetLong(const std::string& key, std::int64_t values) {
    if (Takes(key)) playerData->SetValue_Long(key, values);
}

void SqlMgr::SetFloat(const std::string& key, float values) {
    if (Takes(key)) playerData->SetValue_Float(key, values);
}

std::string SqlMgr::GetString(const std::string& key, const std::string& defaultValue) const {
    return Takes(key) ? playerData->GetValue_String(key, defaultValue) : defaultValue;
}

int SqlMgr::GetInt(const std::string& key, int defaultValue) const {
    return Takes(key) ? playerData->GetValue_Int(key, defaultValue) : defaultValue;
}

std::int64_t SqlMgr::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Takes(key) ? playerData->GetValue_Long(key, defaultValue) : defaultValue;
}

float SqlMgr::GetFloat(const std::string& key, float defaultValue) const {
    return Takes(key) ? playerData->GetValue_Float(key, defaultValue) : defaultValue;
}

void SqlMgr::DeleteValue(const std::string& keys) {
    if (Takes(keys)) playerData->DeleteValue(keys);
}

}  // namespace Quenby::Core
