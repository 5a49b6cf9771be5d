#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/config/ConfigTables.h"
#include "engine/base/Error.h"
#include "engine/base/Logging.h"

/// What the loaders of all tables share.
namespace Quenby::Tables {

/// Reads a text of the bundle "gamedatas" into a record. False when it is empty or "null"; an Error that names the
/// table when it is missing, not JSON or of another shape.
bool ReadInto(std::string_view asset, const Type& type, void* root);
/// Logs `complaint` followed by the key, and raises the same as an Error.
[[noreturn]] void FailDuplicate(std::string_view complaint, const std::string& key);

/// A table's root record; nullptr when the text holds none.
template <class Root>
std::unique_ptr<Root> Read(std::string_view asset) {
    auto root = std::make_unique<Root>();
    return ReadInto(asset, TypeOf<Root>(), root.get()) ? std::move(root) : nullptr;
}

/// The same, but a text without a record raises an Error.
template <class Root>
std::unique_ptr<Root> ReadRequired(std::string_view asset) {
    std::unique_ptr<Root> root = Read<Root>(asset);
    if (!root) Fail("The table {} is empty", asset);
    return root;
}

/// The same, but a text without a record gives an empty one, with `complaint` in the log.
template <class Root>
std::unique_ptr<Root> ReadOrEmpty(std::string_view asset, std::string_view complaint) {
    if (std::unique_ptr<Root> root = Read<Root>(asset)) return root;
    LogError("{}", complaint);
    return std::make_unique<Root>();
}

enum class EmptyKeys { Index, Skip };

/// Indexes rows whose keys must differ.
template <class Row, class Owner>
RowIndex<Row> IndexUnique(List<Row>& rows, std::string Owner::*key, std::string_view duplicateComplaint,
                          EmptyKeys emptyKeys = EmptyKeys::Index) {
    RowIndex<Row> index;
    for (Row& row : rows) {
        if (emptyKeys == EmptyKeys::Skip && (row.*key).empty()) continue;
        if (!index.TryAdd(row.*key, &row)) FailDuplicate(duplicateComplaint, row.*key);
    }
    return index;
}

template <class Row>
Row* Find(const RowIndex<Row>& index, const std::string& id) {
    Row* const* row = index.Find(id);
    return row ? *row : nullptr;
}

/// Nothing for an empty id; nothing with a warning for an unknown one.
template <class Row>
Row* FindOrWarn(const RowIndex<Row>& index, const std::string& id, std::string_view complaint) {
    if (id.empty()) return nullptr;
    Row* row = Find(index, id);
    if (!row) LogWarning("ID = \"{}\" {}", id, complaint);
    return row;
}

inline constexpr std::string_view kNoSuchText = "没有普通多语言";

}  // namespace Quenby::Tables
