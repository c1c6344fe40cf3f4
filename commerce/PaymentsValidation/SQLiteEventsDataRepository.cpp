/*
 * Keeps verification records as rows of an id and two JSON texts, so they outlive the run that
 * made them. Each operation goes through Open, which also creates the table when it is missing, so
 * no call has to come first. Both save methods share InsertAll, and writes and removals each run
 * in one transaction.
 */
#include "commerce/PaymentsValidation/SQLiteEventsDataRepository.h"

#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"
#include "platform/storage/Transaction.h"

namespace Tidewell::PaymentsValidation {

namespace {

constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS events (id varchar(100), data text, verifiedData text)";
// No column names are given, so the values must keep the column order of CreateTable.
constexpr const char* Insert = "INSERT INTO events VALUES (@Id, @Data, @VerifiedData)";

Storage::Database Open(const std::filesystem::path& file) {
    Storage::Database database(file);
    database.Execute(CreateTable);
    return database;
}

void InsertAll(Storage::Database& database, std::span<const VerifyProductRawData> records) {
    // One transaction spans all records; Commit comes after the loop, so an exception on the way
    // leaves it uncommitted.
    Storage::Transaction transaction(database);
    auto insert = database.Prepare(Insert);
    for (const auto& record : records) {
        insert.Bind("@Id", record.Id)
            .Bind("@Data", Json::Write(record.VerifyInfo))
            .Bind("@VerifiedData", Json::Write(record.VerifiedProduct))
            .Run();
        // A SQLite statement must be reset before it can take new values and run again.
        insert.Reset();
    }
    transaction.Commit();
}

}  // namespace

void SQLiteEventsDataRepository::SaveEvents(std::span<const VerifyProductRawData> records) {
    auto database = Open(_file);
    InsertAll(database, records);
}

void SQLiteEventsDataRepository::SaveEvent(const VerifyProductRawData& record) {
    auto database = Open(_file);
    InsertAll(database, std::span<const VerifyProductRawData>(&record, 1));
}

std::vector<VerifyProductRawData> SQLiteEventsDataRepository::LoadEvents(int limit) {
    auto database = Open(_file);
    // Oldest first: records go out in the order they were made.
    auto select = database.Prepare("SELECT id, data, verifiedData FROM events ORDER BY rowid LIMIT @Limit");
    // The limit counts rows, readable or not, so the result can be shorter than the limit even
    // when more rows are stored.
    select.Bind("@Limit", limit);
    std::vector<VerifyProductRawData> records;
    while (select.Step()) {
        VerifyProductRawData record;
        record.Id = select.ColumnText(0);
        auto info = Json::Read(select.ColumnText(1), record.VerifyInfo);
        auto product = Json::Read(select.ColumnText(2), record.VerifiedProduct);
        // Both texts must read: a record with only one half could not be both sent and reported.
        if (!info || !product) {
            Engine::Log::Error("Unable to read payment record {0}: {1}", record.Id,
                               !info ? info.Error() : product.Error());
            continue;
        }
        records.push_back(std::move(record));
    }
    return records;
}

void SQLiteEventsDataRepository::RemoveEvents(std::span<const std::string> ids) {
    // Spares opening the database when there is nothing to remove.
    if (ids.empty()) return;
    auto database = Open(_file);
    Storage::Transaction transaction(database);
    auto remove = database.Prepare("DELETE FROM events WHERE id = @Id");
    for (const auto& id : ids) {
        // An id without a row deletes nothing and is no error, so removing twice does no harm.
        remove.Bind("@Id", id).Run();
        remove.Reset();
    }
    transaction.Commit();
}

}  // namespace Tidewell::PaymentsValidation
