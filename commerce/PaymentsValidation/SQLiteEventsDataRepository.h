#pragma once
// The verification records in the SQLite file "payments.s3db", table events (id varchar(100), data text,
// verifiedData text): data is the IapVerifyInfo, verifiedData the IapVerifiedProduct, both as JSON. Each
// operation opens its own connection (which checks the file, Storage::Database) and closes it; a commit is on
// disk when the call returns. Failures throw Storage::DatabaseError. A row whose JSON does not read is logged,
// skipped and kept.
#include <filesystem>

#include "commerce/PaymentsValidation/IEventsDataRepository.h"

namespace Tidewell::PaymentsValidation {

class SQLiteEventsDataRepository final : public IEventsDataRepository {
public:
    static constexpr const char* DatabaseFileName = "payments.s3db";

    // `file`: the database's full path in the data folder.
    explicit SQLiteEventsDataRepository(std::filesystem::path file) : _file(std::move(file)) {}

    void SaveEvents(std::span<const VerifyProductRawData> records) override;
    void SaveEvent(const VerifyProductRawData& record) override;
    std::vector<VerifyProductRawData> LoadEvents(int limit) override;
    void RemoveEvents(std::span<const std::string> ids) override;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

}  // namespace Tidewell::PaymentsValidation
