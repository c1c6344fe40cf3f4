#pragma once
// The out-of-moves offer: the store product of the attempt (carried, not shown) and the shop entry with the
// moves, the price and the boosters. Fixed: a click on the backdrop does not close it.
#include <memory>

#include "core/Game/MovesShopItem.h"
#include "core/Purchasing/StoreProduct.h"
#include "core/Windows/WindowOptions.h"

namespace Tidewell::Game {

class EndMovesWindowOptions : public WindowOptions {
public:
    EndMovesWindowOptions() { Fixed = true; }
    EndMovesWindowOptions(std::shared_ptr<Purchasing::StoreProduct> product, MovesShopItem item)
        : StoreProduct(std::move(product)), ShopItem(std::move(item)) {
        Fixed = true;
    }

    std::shared_ptr<Purchasing::StoreProduct> StoreProduct;
    MovesShopItem ShopItem;
};

}  // namespace Tidewell::Game
