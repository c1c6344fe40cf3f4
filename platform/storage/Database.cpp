#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <string>
#include <utility>

#include "platform/storage/Statement.h"

namespace Storage {

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw DatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Database::Database(const std::filesystem::path& file, DatabaseOptions options) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string message = "Unable to open database " + file.string();
        sqlite3* db = std::exchange(_db, nullptr);
        if (db) {
            message += std::string(": ") + sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        throw DatabaseError(message);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, options.BusyTimeoutMs);
    try {
        if (options.PageSize > 0) {
            // A pragma takes no parameters: the number is checked, then written.
            const int size = options.PageSize;
            if (size < 512 || size > 65536 || (size & (size - 1)) != 0) throw DatabaseError("Invalid page size");
            Execute("PRAGMA page_size=" + std::to_string(size));
        }
        if (options.WriteAheadLog) {
            Execute("PRAGMA journal_mode=WAL");
            Execute("PRAGMA synchronous=NORMAL");
        }
    } catch (...) {
        sqlite3_close(std::exchange(_db, nullptr));
        throw;
    }
}

Database::~Database() {
    if (_db) sqlite3_close(_db);
}

Database::Database(Database&& other) noexcept : _db(std::exchange(other._db, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        if (_db) sqlite3_close(_db);
        _db = std::exchange(other._db, nullptr);
    }
    return *this;
}

void Database::Execute(std::string_view sql) {
    auto statement = Prepare(sql);
    statement.Run();
}

Statement Database::Prepare(std::string_view sql) {
    if (!_db) throw DatabaseError("Database is closed");
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK)
        Fail(_db, "Unable to prepare statement");
    if (!statement) throw DatabaseError("Empty statement");
    return Statement(statement, *this);
}

int Database::Changes() const { return _db ? sqlite3_changes(_db) : 0; }

}  // namespace Storage
