/*
 * Runs prepared SQLite statements: values go in by parameter name, rows come out through Step()
 * and the column readers. Each Bind resolves its name through Index() and hands SQLite's result
 * code to Check(), so an unknown name and a refused value both end as DatabaseError. The object
 * owns its sqlite3_stmt and finalizes it, while the Database is only pointed at, for its error
 * text.
 */
#include "platform/storage/Statement.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/storage/Database.h"

namespace Storage {

Statement::Statement(sqlite3_stmt* statement, Database& database) : _statement(statement), _database(&database) {}

Statement::~Statement() {
    if (_statement) sqlite3_finalize(_statement);
}

// The source is left with a null statement, so its destructor finalizes nothing.
Statement::Statement(Statement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)), _database(other._database) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    // Without this test a self-assignment would finalize the statement and then keep the dead
    // pointer.
    if (this != &other) {
        if (_statement) sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
        _database = other._database;
    }
    return *this;
}

int Statement::Index(std::string_view name) const {
    // SQLite wants a null-terminated name, which a string_view does not promise, hence the copy.
    // The prefix is part of the name ("@Id", not "Id"). Parameter indexes start at 1, so 0 means
    // not found.
    const int index = sqlite3_bind_parameter_index(_statement, std::string(name).c_str());
    if (index == 0) throw DatabaseError("Unknown statement parameter " + std::string(name));
    return index;
}

void Statement::Check(int code) const {
    if (code != SQLITE_OK)
        throw DatabaseError(std::string("Unable to bind value: ") + sqlite3_errmsg(_database->Handle()));
}

Statement& Statement::Bind(std::string_view name, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before Step().
    Check(sqlite3_bind_text64(_statement, Index(name), text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::Bind(std::string_view name, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement, Index(name), value));
    return *this;
}

Statement& Statement::Bind(std::string_view name, double value) {
    Check(sqlite3_bind_double(_statement, Index(name), value));
    return *this;
}

Statement& Statement::BindNull(std::string_view name) {
    Check(sqlite3_bind_null(_statement, Index(name)));
    return *this;
}

void Statement::ClearBindings() { sqlite3_clear_bindings(_statement); }

bool Statement::Step() {
    const int code = sqlite3_step(_statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The message is copied before the reset, which may replace the connection's error text.
    std::string message = sqlite3_errmsg(_database->Handle());
    sqlite3_reset(_statement);
    throw DatabaseError("Statement failed: " + message);
}

void Statement::Run() {
    while (Step()) {}
    // SQLite refuses new bindings on a statement that was stepped and not reset, so this readies
    // it for the next Bind.
    sqlite3_reset(_statement);
}

void Statement::Reset() { sqlite3_reset(_statement); }

int Statement::ColumnCount() const { return sqlite3_column_count(_statement); }

bool Statement::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }

std::string Statement::ColumnText(int column) const {
    // The text is asked for first because that call may convert the value to UTF-8; the byte count
    // then fits the converted text. Using the count also keeps zero bytes inside the text.
    const auto* text = sqlite3_column_text(_statement, column);
    const int size = sqlite3_column_bytes(_statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::int64_t Statement::ColumnInt(int column) const { return sqlite3_column_int64(_statement, column); }

double Statement::ColumnDouble(int column) const { return sqlite3_column_double(_statement, column); }

}  // namespace Storage
