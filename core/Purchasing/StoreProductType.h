#pragma once
// The texts of a catalogue product's Type and of a payout's Type.
namespace Tidewell::Purchasing {

struct StoreProductType {
    static constexpr const char* Currency = "Currency";
    static constexpr const char* Kit = "Kit";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* MoneyBox = "MoneyBox";
    static constexpr const char* Moves = "Moves";
};

struct PayoutType {
    static constexpr const char* HardCurrency = "HardCurrency";
    static constexpr const char* SoftCurrency = "SoftCurrency";
    static constexpr const char* Booster = "Booster";
    static constexpr const char* InfinityLives = "InfinityLives";
};

}  // namespace Tidewell::Purchasing
