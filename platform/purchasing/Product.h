#pragma once
// The purchasing service's record of one product in the store: its ids, price data and, after a purchase,
// the receipt and transaction id of the latest one.
#include <optional>
#include <string>

#include "platform/purchasing/Decimal.h"

namespace IAP {

struct ProductMetadata {
    std::string LocalizedPriceString;  // the store's formatted price, "4,99 €"
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;  // "EUR"
    Decimal LocalizedPrice;
    // The store's price did not read: LocalizedPrice is 0 and must not be reported as revenue.
    bool PriceUnreadable = false;
};

struct Product {
    std::string Id;               // the catalogue id the product was registered under
    std::string StoreSpecificId;  // its id in the store that sells it
    bool AvailableToPurchase = true;
    ProductMetadata Metadata;
    std::optional<std::string> Receipt;        // set once the product has been bought
    std::optional<std::string> TransactionId;  // the latest purchase's
};

}  // namespace IAP
