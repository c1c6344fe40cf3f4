#pragma once
// The out-of-moves offer: announced with the store product and the shop entry of the attempt (no product
// when the catalogue has none of type "Moves"), answered by a purchase or a refusal.
#include <memory>

#include "core/Game/MovesShopItem.h"
#include "core/Purchasing/StoreProduct.h"
#include "platform/inject/Signal.h"

namespace Tidewell::Game {

class EndMovesSignal : public Inject::Signal<std::shared_ptr<Purchasing::StoreProduct>, MovesShopItem> {};
class BuyMovesSignal : public Inject::Signal<> {};
class RejectMovesBuyingSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Game
