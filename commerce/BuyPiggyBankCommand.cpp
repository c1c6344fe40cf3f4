/*
 * Opens a store purchase for the box of the current event and reports through signals how it ends.
 * Execute runs its refusals first, then subscribes to the purchase manager's two outcome events
 * and starts the buy; one of the two handlers finishes the job. The pair of connections is the
 * shared state: it marks a purchase of this command as pending, and either handler drops both.
 */
#include "commerce/BuyPiggyBankCommand.h"

#include <algorithm>

#include "events/PiggyBankEvent.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"

namespace Tidewell::Purchasing {

BuyPiggyBankCommand::BuyPiggyBankCommand(
    Inject::Optional<Audio::IAudioPlayer> audioPlayer, Player& player, PurchaseManager& purchaseManager,
    Inject::Optional<Events::IEventsManager> eventsManager,
    std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
    std::shared_ptr<PlayerPayerTypeUpdateSignal> playerPayerTypeUpdateSignal,
    std::shared_ptr<StoreProductBoughtStartSignal> storeProductBoughtStartSignal,
    std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
    std::shared_ptr<StoreProductBoughtFailureSignal> storeProductBoughtFailureSignal)
    : _audioPlayer(std::move(audioPlayer)), _player(player), _purchaseManager(purchaseManager),
      _eventsManager(std::move(eventsManager)), _hardCurrencyUpdateSignal(std::move(hardCurrencyUpdateSignal)),
      _playerPayerTypeUpdateSignal(std::move(playerPayerTypeUpdateSignal)),
      _storeProductBoughtStartSignal(std::move(storeProductBoughtStartSignal)),
      _storeProductBoughtSuccessSignal(std::move(storeProductBoughtSuccessSignal)),
      _storeProductBoughtFailureSignal(std::move(storeProductBoughtFailureSignal)) {}

void BuyPiggyBankCommand::Execute() {
    // Without an events manager or a running event the command returns with no signal at all, so a
    // caller must not wait for a failure here.
    auto* piggyBank = _eventsManager ? _eventsManager->GetEvent<Events::PiggyBankEvent>() : nullptr;
    if (piggyBank == nullptr) return;
    // A purchase dialog cannot show over a full-screen game.
    if (Render::Graphics* graphics = Render::Graphics::Current(); graphics && graphics->GetRenderer().IsFullscreen())
        graphics->GetRenderer().SetFullscreen(false);
    const std::string productId = piggyBank->Settings().StoreProductID;
    // A box already bought (or not yet worth buying) is not sold again: the player would pay for nothing.
    if (piggyBank->GetHardCurrencyReward() < std::max(1, piggyBank->Settings().MinHardCurrencyForReward)) {
        // With a configured minimum of 0 the bar is still 1, so an empty box is refused; with 50,
        // a box of 49 is refused and one of 50 goes on.
        Engine::Log::Warning("Purchase of {0} refused: the box holds {1}, less than {2}", productId,
                             piggyBank->GetHardCurrencyReward(), piggyBank->Settings().MinHardCurrencyForReward);
        _storeProductBoughtFailureSignal->Fire(_purchaseManager.GetProductById(productId));
        return;
    }
    // The first test catches this command's own pending purchase, the second one opened elsewhere.
    // The handlers do not compare product ids, so without this check they would take another
    // purchase's outcome for their own.
    if (_purchased.Connected() || _purchaseManager.PurchaseInProgress()) {
        Engine::Log::Warning("Purchase of {0} refused: another purchase is open", productId);
        _storeProductBoughtFailureSignal->Fire(_purchaseManager.GetProductById(productId));
        return;
    }
    _storeProductBoughtStartSignal->Fire();
    // Subscribed before Buy, so that an outcome raised inside that call is still heard.
    _purchased = _purchaseManager.ProductPurchased.Add([this](StoreProductPtr p) { OnProductPurchased(p); });
    _failed = _purchaseManager.ProductPurchaseFailed.Add([this](StoreProductPtr p) { OnProductPurchaseFailed(p); });
    _purchaseManager.Buy(productId);
}

void BuyPiggyBankCommand::OnProductPurchased(const StoreProductPtr& product) {
    if (_audioPlayer) _audioPlayer->Play(BuyMoneyboxSoundId, false, false);
    // Dropped before the signals go out, so a listener that calls Execute again is not refused
    // because of the old connection.
    _purchased.Disconnect();
    _failed.Disconnect();
    // The command grants nothing itself: it sends the balance as the player holds it now.
    _hardCurrencyUpdateSignal->Fire(_player.HardCurrency());
    _playerPayerTypeUpdateSignal->Fire(_player.PayerType());
    _storeProductBoughtSuccessSignal->Fire(product);
}

void BuyPiggyBankCommand::OnProductPurchaseFailed(const StoreProductPtr& product) {
    _purchased.Disconnect();
    _failed.Disconnect();
    _storeProductBoughtFailureSignal->Fire(product);
}

}  // namespace Tidewell::Purchasing
