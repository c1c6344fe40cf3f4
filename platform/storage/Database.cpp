/*
 * Opens a SQLite file, checks its content and hands out prepared statements on the connection. A
 * damaged file is moved aside together with its journals, and a new one is created under the same
 * name before any options are applied. Failures surface as DatabaseError. The object is the sole
 * owner of the connection; moving it leaves the source closed.
 */
#include "platform/storage/Database.h"

#include <sqlite3.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/storage/Statement.h"

namespace Storage {

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw DatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

sqlite3* OpenFile(const std::filesystem::path& file, int busyTimeoutMs) {
    // NOMUTEX drops SQLite's own lock on the connection, so two threads must not use it at the
    // same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = "Unable to open database " + file.string();
        // SQLite usually returns a handle even when opening fails; it holds the error text and
        // still has to be closed.
        if (db) {
            message += std::string(": ") + sqlite3_errmsg(db);
            sqlite3_close(db);
        }
        throw DatabaseError(message);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return db;
}

// What is wrong with the file's content, or nothing when it reads whole. Any other failure (a lock, the disk)
// says nothing about the content and throws.
std::optional<std::string> Damage(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    // The argument 1 stops the check at the first problem. A sound file gives the single row "ok".
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr);
    std::optional<std::string> damage;
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            const std::string result = text != nullptr ? text : "";
            if (result != "ok") damage = result;
        }
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_OK;
    }
    // The text is copied before finalize, as SQLite's message buffer can change with later calls.
    const std::string error = code != SQLITE_OK ? sqlite3_errmsg(db) : "";
    sqlite3_finalize(check);
    // Extended codes are on, so the low byte gives the primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff = 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) damage = error;
    else if (code != SQLITE_OK) throw DatabaseError("Unable to check database: " + error);
    return damage;
}

// Moves a damaged file and its journals out of the way; returns where the file went.
std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& damage) {
    auto aside = Engine::Files::KeepAside(file);
    if (!aside)
        throw DatabaseError("The database " + file.string() + " is damaged (" + damage +
                            ") and cannot be kept aside: " + aside.Error());
    // A journal left beside the new file would be played into it.
    for (const char* journal : {"-wal", "-journal"}) {
        // SQLite names journals by appending to the full file name: game.db has game.db-wal.
        const auto from = std::filesystem::path(file).concat(journal);
        if (!Engine::Files::Exists(from)) continue;
        // Moving keeps the journal with the damaged file; deleting is the fallback, and only when
        // both fail does opening stop.
        if (!Engine::Files::Move(from, std::filesystem::path(aside.Value()).concat(journal)) &&
            !Engine::Files::DeleteFile(from))
            throw DatabaseError("The journal of the damaged database " + file.string() + " cannot be removed");
    }
    (void)Engine::Files::DeleteFile(std::filesystem::path(file).concat("-shm"));  // an index of the log only
    Engine::Log::Error("The database {0} is damaged ({1}); it is kept as {2} and a new one takes its place",
                       file.string(), damage, aside.Value().string());
    return aside.Value();
}

}  // namespace

Database::Database(const std::filesystem::path& file, DatabaseOptions options)
    : _db(OpenFile(file, options.BusyTimeoutMs)) {
    try {
        if (auto damage = Damage(_db)) {
            // Closed before the file is moved. The null left in _db keeps the handler below from
            // closing it again if KeepAside or OpenFile throws.
            sqlite3_close(std::exchange(_db, nullptr));
            _keptAside = KeepAside(file, *damage);
            _db = OpenFile(file, options.BusyTimeoutMs);
        }
        if (options.PageSize > 0) {
            // A pragma takes no parameters: the number is checked, then written.
            const int size = options.PageSize;
            // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 5000
            // & 4999 is 4992 and is refused.
            if (size < 512 || size > 65536 || (size & (size - 1)) != 0) throw DatabaseError("Invalid page size");
            Execute("PRAGMA page_size=" + std::to_string(size));
        }
        if (options.WriteAheadLog) {
            Execute("PRAGMA journal_mode=WAL");
            // With WAL, NORMAL syncs less often: a power cut may lose the latest commits but does
            // not corrupt the database.
            Execute("PRAGMA synchronous=NORMAL");
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        if (_db) sqlite3_close(std::exchange(_db, nullptr));
        throw;
    }
}

Database::~Database() {
    // sqlite3_close refuses while statements are unfinalized, so they must be gone before the
    // database is.
    if (_db) sqlite3_close(_db);
}

Database::Database(Database&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _keptAside(std::move(other._keptAside)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        if (_db) sqlite3_close(_db);
        _db = std::exchange(other._db, nullptr);
        _keptAside = std::move(other._keptAside);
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
    // The length is passed along, so the view need not end in a zero byte.
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK)
        Fail(_db, "Unable to prepare statement");
    // Blank or comment-only SQL prepares successfully but yields no statement.
    if (!statement) throw DatabaseError("Empty statement");
    return Statement(statement, *this);
}

int Database::Changes() const { return _db ? sqlite3_changes(_db) : 0; }

}  // namespace Storage
