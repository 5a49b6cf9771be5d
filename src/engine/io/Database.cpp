/*
 * Opens an SQLite file and runs one statement at a time, giving its rows back as an array of
 * Values. The constructor opens the connection that the destructor closes. Run prepares the text,
 * binds the parameters in order, steps through the rows and finalises the statement, whether it
 * succeeds or fails.
 */
#include "engine/io/Database.h"

#include <sqlite3.h>

#include <memory>

#include "engine/base/Error.h"

namespace Quenby {
namespace {

int Bind(sqlite3_stmt* statement, int place, const Value& value) {
    // Integers are tested before other numbers, so that they are bound as 64-bit integers and not
    // as doubles.
    if (value.IsNull()) return sqlite3_bind_null(statement, place);
    if (value.IsInteger()) return sqlite3_bind_int64(statement, place, value.AsInt64());
    if (value.IsNumber()) return sqlite3_bind_double(statement, place, value.AsDouble());
    const std::string& text = value.AsString();
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay unchanged
    // until the statement is finalised. Run's parameters outlive its statement.
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            // Text and blobs both become strings. The pointer is null for a blob of no bytes.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
        }
    }
}

}  // namespace

Database::Database(const std::string& path, bool sync) {
    const int result =
        sqlite3_open_v2(path.c_str(), &m_Connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still leaves a handle to close. The message comes from the result
        // code, so it does not need the connection.
        sqlite3_close(m_Connection);
        Fail("Cannot open the database {}: {}", path, sqlite3_errstr(result));
    }
    // SQLite then no longer waits for the disk: writes are faster, but a power cut can damage the
    // file.
    if (!sync) sqlite3_exec(m_Connection, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

Database::~Database() { sqlite3_close(m_Connection); }

Value::Array Database::Run(std::string_view text, const Value::Array& parameters) {
    const auto expect = [this](int result, int wanted) {
        if (result != wanted) Fail("SQLite: {}", sqlite3_errmsg(m_Connection));
    };
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(m_Connection, text.data(), static_cast<int>(text.size()), &statement, nullptr),
           SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    if (!statement) Fail("SQLite: the statement is empty");

    int place = 0;
    // SQLite counts places from 1. A parameter too many fails as out of range; a place left
    // unbound reads as NULL.
    for (const Value& parameter : parameters) expect(Bind(statement, ++place, parameter), SQLITE_OK);

    Value::Array rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Value& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
        }
    }
    // The loop also ends on an error, in which case the rows read so far are dropped.
    expect(result, SQLITE_DONE);
    return rows;
}

}  // namespace Quenby
