#pragma once
// One open SQLite database file. SQL text is always a constant of the caller: every value goes in through a
// bound parameter of a Statement, never into the text.
//     Storage::Database db(path, {.WriteAheadLog = true});
//     db.Execute("CREATE TABLE IF NOT EXISTS t (id text, data text)");
//     Storage::Transaction tx(db);
//     auto insert = db.Prepare("INSERT INTO t (id, data) VALUES (@Id, @Data)");
//     insert.Bind("@Id", id).Bind("@Data", data).Run();
//     tx.Commit();
// Every failure throws Storage::DatabaseError with SQLite's message. Use from one thread at a time.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Storage {

class Statement;

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DatabaseOptions {
    // Write-ahead log with NORMAL sync: a commit survives the process being killed (not a power cut of the
    // last moments), at a fraction of the cost of a fully synced rollback journal.
    bool WriteAheadLog = false;
    // Page size of a database file that is created now (0: SQLite's default). Every commit writes whole pages
    // to the log, so a table of small rows written one commit at a time wants small pages.
    int PageSize = 0;
    // How long a statement waits for another connection's lock before failing.
    int BusyTimeoutMs = 2000;
};

class Database {
public:
    // Opens the file, creating it when missing (its folder must exist), and checks it (PRAGMA quick_check: every
    // page read once). A file that is no database or fails the check is kept aside as "<file>.corrupt-<n>",
    // logged, and a new database takes its place (no journal of the old file is left to it). A file that cannot
    // be opened for another reason (permissions, a folder in its place, another connection's lock, the disk)
    // stays as it is and the open throws.
    explicit Database(const std::filesystem::path& file, DatabaseOptions options = {});
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs constant SQL without parameters or results (schema, pragmas).
    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql);

    // Rows changed by the last INSERT, UPDATE or DELETE.
    int Changes() const;

    sqlite3* Handle() const { return _db; }
    // Where the damaged file went when this open renewed it; empty when it did not.
    const std::filesystem::path& KeptAside() const { return _keptAside; }

private:
    sqlite3* _db = nullptr;
    std::filesystem::path _keptAside;
};

}  // namespace Storage
