#pragma once
// What one out-of-moves offer sells: the shop entry and the store product of the level's next purchase
// attempt, and whether the board has a free emitter for the offer's window to open on.
#include <memory>
#include <span>
#include <vector>

#include "board/Slot.h"
#include "core/Game/MovesShopItem.h"
#include "core/Purchasing/StoreProduct.h"

namespace Tidewell::Game {

struct MovesOffer {
    // The store products of the extra moves, by attempt: the id ends in the attempt's number (1 the first).
    static constexpr const char* ProductType = "Moves";
    static constexpr const char* ProductIdPrefix = "brinecastle_direct_moves_";

    // The entry at the purchases made so far, the last one past the end of the list; none with no entries.
    static const MovesShopItem* ShopItemOfAttempt(std::span<const MovesShopItem> items, int purchases);
    // The product of the attempt, else the one with the greatest id in text order; none from no products.
    static std::shared_ptr<Purchasing::StoreProduct> ProductOfAttempt(
        const std::vector<std::shared_ptr<Purchasing::StoreProduct>>& products, int purchases);
    // Some cell exists: the level is played on a board.
    static bool HasBoard(const SlotMatrix& field);
    // Some emitter cell holds no element.
    static bool HasFreeEmitter(const SlotMatrix& field);
};

}  // namespace Tidewell::Game
