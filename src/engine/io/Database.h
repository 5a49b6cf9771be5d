#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"

struct sqlite3;

namespace Quenby {

/// An SQLite file, made when it is missing. A failure raises an Error.
class Database {
public:
    explicit Database(const std::string& path, bool sync = true);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement with its "?" bound to `parameters`. Each row comes back as an object keyed by column name.
    Value::Array Run(std::string_view statement, const Value::Array& parameters = {});

private:
    sqlite3* m_Connection = nullptr;
};

}  // namespace Quenby
