/*
 * Picks what to sell from the purchase count, and scans the field's slots for cells and free
 * emitters. Nothing is kept between calls.
 */
#include "level/Commands/MovesOffer.h"

#include <algorithm>
#include <string>

namespace Tidewell::Game {

const MovesShopItem* MovesOffer::ShopItemOfAttempt(std::span<const MovesShopItem> items, int purchases) {
    if (items.empty()) return nullptr;
    // Clamped at both ends: with three entries, -1 purchases give index 0 and 5 give index 2.
    const auto index = std::min<std::size_t>(static_cast<std::size_t>(std::max(purchases, 0)), items.size() - 1);
    return &items[index];
}

std::shared_ptr<Purchasing::StoreProduct> MovesOffer::ProductOfAttempt(
    const std::vector<std::shared_ptr<Purchasing::StoreProduct>>& products, int purchases) {
    // Purchases count from 0, ids from 1.
    const std::string wanted = ProductIdPrefix + std::to_string(purchases + 1);
    std::shared_ptr<Purchasing::StoreProduct> greatest;
    for (const auto& product : products) {
        if (!product) continue;
        if (product->ID() == wanted) return product;
        // Text order compares character by character, so an id ending in 9 beats one ending in 10.
        if (!greatest || product->ID() > greatest->ID()) greatest = product;
    }
    return greatest;
}

bool MovesOffer::HasBoard(const SlotMatrix& field) {
    return std::any_of(field.begin(), field.end(), [](const std::shared_ptr<Slot>& slot) { return slot != nullptr; });
}

bool MovesOffer::HasFreeEmitter(const SlotMatrix& field) {
    return std::any_of(field.begin(), field.end(),
                       [](const std::shared_ptr<Slot>& slot) { return slot && slot->Emitter && !slot->Element; });
}

}  // namespace Tidewell::Game
