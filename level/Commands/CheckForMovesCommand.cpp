/*
 * Execute ends in one of three ways: the board untouched, the hold given back with a finish
 * request, or the hold left to whoever answers EndMovesSignal, as BuyMovesCommand does when it is
 * paid.
 */
#include "level/Commands/CheckForMovesCommand.h"

#include "level/Commands/MovesOffer.h"
#include "platform/engine/Log.h"

namespace Tidewell::Game {

void CheckForMovesCommand::Execute() {
    if (_game->Finished || _game->Moves != 0 || !_game->FieldAtRest()) return;
    // A level without a board (the wave battles) has no moves to buy.
    if (!_game->Field || !MovesOffer::HasBoard(*_game->Field)) return;
    _game->Animate(true);
    const MovesShopItem* item =
        MovesOffer::ShopItemOfAttempt(_gameSettings.MovesShopItemsByAttempt, _game->NumOfMovesPurchases);
    // The null test also protects the dereference of item in the offer below.
    if (item == nullptr || !MovesOffer::HasFreeEmitter(*_game->Field)) {
        Engine::Log::Info("No extra moves can be offered: the level finishes");
        _game->Release(true);
        _requestGameFinishSignal->Fire();
        return;
    }
    // Stays null without a purchase manager; the offer is made all the same.
    std::shared_ptr<Purchasing::StoreProduct> product;
    if (_purchaseManager)
        product = MovesOffer::ProductOfAttempt(_purchaseManager->GetProductsByType(MovesOffer::ProductType),
                                               _game->NumOfMovesPurchases);
    _endMovesSignal->Fire(product, *item);
}

}  // namespace Tidewell::Game
