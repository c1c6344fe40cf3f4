#pragma once
// One product of the catalogue as configured; prices come from the store.
#include "core/Purchasing/StoreProductPayout.h"
#include "platform/json/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tidewell::Purchasing {

struct StoreProductPrototype {
    // The product's id in one particular store.
    struct StoreSpecificID {
        std::string Store;
        std::string ID;
        JSON_FIELDS(Store, ID)
    };

    std::string ID;
    int RefID = 0;
    std::optional<std::vector<StoreSpecificID>> StoreSpecificIDs;  // absent: the same ID in every store
    std::string Type;                                              // "Currency", "Kit", "Offer", "MoneyBox" or "Moves"
    std::string Title;
    std::string NewPayerType;  // the PayerType name a purchase gives the player
    std::vector<StoreProductPayout> Payouts;

    JSON_FIELDS(ID, RefID, StoreSpecificIDs, Type, Title, NewPayerType, Payouts)
};

}  // namespace Tidewell::Purchasing
