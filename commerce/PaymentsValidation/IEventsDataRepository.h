#pragma once
// Where the verification records wait: saved when a purchase is fulfilled, removed once the backend has
// answered for them for good.
#include <span>
#include <string>
#include <vector>

#include "commerce/PaymentsValidation/VerifyProductRawData.h"

namespace Tidewell::PaymentsValidation {

class IEventsDataRepository {
public:
    virtual ~IEventsDataRepository() = default;
    virtual void SaveEvents(std::span<const VerifyProductRawData> records) = 0;
    virtual void SaveEvent(const VerifyProductRawData& record) = 0;
    // At most `limit` records, in the store's own order.
    virtual std::vector<VerifyProductRawData> LoadEvents(int limit) = 0;
    virtual void RemoveEvents(std::span<const std::string> ids) = 0;
};

}  // namespace Tidewell::PaymentsValidation
