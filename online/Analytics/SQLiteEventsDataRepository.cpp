/*
 * Runs its database work through one wrapper that opens the connection when needed and, on any
 * exception, drops it and rethrows, so the caller sees the failure. The saves append rows, and
 * loading deletes nothing: a row is returned again until RemoveEvents names its id. Batches are
 * written in a transaction, so a failure partway keeps none of the batch.
 */
#include "online/Analytics/SQLiteEventsDataRepository.h"

#include "platform/json/Json.h"
#include "platform/storage/Statement.h"
#include "platform/storage/Transaction.h"

namespace Tidewell::Analytics {

namespace {

// The id column has no unique constraint, so saving the same id twice gives two rows.
constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS events (id varchar(100), data text)";
constexpr const char* InsertRow = "INSERT INTO events (id, data) VALUES (@Id, @Data)";

}  // namespace

template <class Work>
auto SQLiteEventsDataRepository::WithDatabase(Work&& work) {
    try {
        if (!_database) {
            _database.emplace(_file, Storage::DatabaseOptions{.WriteAheadLog = true, .PageSize = 1024});
            _database->Execute(CreateTable);
            _insert.emplace(_database->Prepare(InsertRow));
        }
        return work(*_database);
    } catch (...) {
        // Covers a failed set-up too: if CreateTable throws, _database already holds a value, and
        // the next call would skip the set-up and use an empty _insert. The statement goes before
        // the connection it was prepared on.
        _insert.reset();
        _database.reset();
        throw;
    }
}

void SQLiteEventsDataRepository::SaveEvents(std::span<const EventDataRow> events) {
    WithDatabase([&](Storage::Database& db) {
        Storage::Transaction transaction(db);
        for (const auto& row : events) {
            // One prepared statement serves all rows, so the previous row's values are cleared
            // before the new ones are bound.
            _insert->ClearBindings();
            _insert->Bind("@Id", row.Id).Bind("@Data", row.SerializedDictionary).Run();
        }
        transaction.Commit();
    });
}

void SQLiteEventsDataRepository::SaveEvent(const EventDataRow& eventDataRow) {
    // One statement outside an explicit transaction is its own transaction: committed when Run() returns.
    WithDatabase([&](Storage::Database&) {
        _insert->ClearBindings();
        _insert->Bind("@Id", eventDataRow.Id).Bind("@Data", eventDataRow.SerializedDictionary).Run();
    });
}

std::vector<EventDataRow> SQLiteEventsDataRepository::LoadEvents(int limit) {
    return WithDatabase([&](Storage::Database& db) {
        std::vector<EventDataRow> rows;
        // Oldest first: records go out in the order they were made.
        auto select = db.Prepare("SELECT id, data FROM events ORDER BY rowid LIMIT @Limit");
        // A limit of 0 gives no rows; SQLite takes a negative one as no limit.
        select.Bind("@Limit", limit);
        while (select.Step()) rows.push_back({select.ColumnText(0), select.ColumnText(1)});
        return rows;
    });
}

void SQLiteEventsDataRepository::RemoveEvents(std::span<const std::string> ids) {
    if (ids.empty()) return;
    // The ids travel as one bound JSON array: one pass over the table, and no id ever becomes SQL text.
    Json::Value list = Json::Value::MakeArray();
    for (const auto& id : ids) list.Append(id);
    const std::string idsText = Json::Write(list);
    WithDatabase([&](Storage::Database& db) {
        Storage::Transaction transaction(db);
        // For the ids a and b the bound text is ["a","b"], which json_each turns into two values.
        // Ids that are not in the table match nothing, and rows that share an id go together.
        db.Prepare("DELETE FROM events WHERE id IN (SELECT value FROM json_each(@Ids))").Bind("@Ids", idsText).Run();
        transaction.Commit();
    });
}

}  // namespace Tidewell::Analytics
