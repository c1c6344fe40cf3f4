#pragma once
// A prepared statement with named parameters ("@Name", ":name" or "$name"). Bind values, then Step() through
// the result rows, reading them column by column, or Run() a statement without results. Reset() makes it
// ready to run again with new values (the bindings stay until ClearBindings()).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Storage {

class Database;

class Statement {
public:
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A name the statement does not have is a programming error (DatabaseError).
    Statement& Bind(std::string_view name, std::string_view text);
    Statement& Bind(std::string_view name, const char* text) { return Bind(name, std::string_view(text)); }
    Statement& Bind(std::string_view name, std::int64_t value);
    Statement& Bind(std::string_view name, int value) { return Bind(name, static_cast<std::int64_t>(value)); }
    Statement& Bind(std::string_view name, double value);
    Statement& BindNull(std::string_view name);
    void ClearBindings();

    // Advances to the next result row: true while there is one.
    bool Step();
    // Runs to the end, ignoring result rows.
    void Run();
    void Reset();

    int ColumnCount() const;
    bool IsNull(int column) const;
    // The column of the current row as text (NULL reads as empty), integer or double.
    std::string ColumnText(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;

private:
    friend class Database;
    Statement(sqlite3_stmt* statement, Database& database);
    int Index(std::string_view name) const;
    void Check(int code) const;

    sqlite3_stmt* _statement = nullptr;
    Database* _database = nullptr;
};

}  // namespace Storage
