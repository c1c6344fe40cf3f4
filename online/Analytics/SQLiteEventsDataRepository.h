#pragma once
// The rows of one analytics client in a local SQLite file, table events (id varchar(100), data text).
// The connection opens on first use and stays open, with its insert prepared (WAL, NORMAL sync: a committed
// row survives the program being killed); after an error it is closed and the next call opens it again.
#include <filesystem>
#include <optional>

#include "online/Analytics/IEventsDataRepository.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"
#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"

namespace Tidewell::Analytics {

class SQLiteEventsDataRepository : public IEventsDataRepository {
public:
    explicit SQLiteEventsDataRepository(std::filesystem::path file) : _file(std::move(file)) {}

    void SaveEvents(std::span<const EventDataRow> events) override;
    void SaveEvent(const EventDataRow& eventDataRow) override;
    std::vector<EventDataRow> LoadEvents(int limit) override;
    void RemoveEvents(std::span<const std::string> ids) override;

    const std::filesystem::path& File() const { return _file; }

private:
    template <class Work>
    auto WithDatabase(Work&& work);

    std::filesystem::path _file;
    std::optional<Storage::Database> _database;
    std::optional<Storage::Statement> _insert;  // prepared once per connection
};

// A service's repository in the persistent data folder (where the preference store lives), under the
// service's file name.
template <class Service>
class SQLiteEventsDataRepositoryOf final : public IEventsDataRepositoryOf<Service> {
public:
    INJECT(SQLiteEventsDataRepositoryOf(Engine::PreferenceStore& preferences))
        : _repository(preferences.File().parent_path() / Service::DatabaseFileName) {}

    void SaveEvents(std::span<const EventDataRow> events) override { _repository.SaveEvents(events); }
    void SaveEvent(const EventDataRow& row) override { _repository.SaveEvent(row); }
    std::vector<EventDataRow> LoadEvents(int limit) override { return _repository.LoadEvents(limit); }
    void RemoveEvents(std::span<const std::string> ids) override { _repository.RemoveEvents(ids); }

private:
    SQLiteEventsDataRepository _repository;
};

}  // namespace Tidewell::Analytics
