#pragma once
// Buys the piggy bank of the running piggy-bank event: without one it does nothing; a box below its minimum
// (an empty one after a purchase) is refused with the failure signal. On success it plays
// "Moneybox_Buy", then fires HardCurrencyUpdateSignal, PlayerPayerTypeUpdateSignal and
// StoreProductBoughtSuccessSignal; on failure StoreProductBoughtFailureSignal. A buy while another purchase is
// open is refused with the failure signal.
#include <memory>

#include "commerce/PurchaseManager.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "events/IEventsManager.h"
#include "platform/engine/Connection.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Purchasing {

class BuyPiggyBankCommand {
public:
    static constexpr const char* BuyMoneyboxSoundId = "Moneybox_Buy";

    INJECT(BuyPiggyBankCommand(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Player& player,
                               PurchaseManager& purchaseManager, Inject::Optional<Events::IEventsManager> eventsManager,
                               std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                               std::shared_ptr<PlayerPayerTypeUpdateSignal> playerPayerTypeUpdateSignal,
                               std::shared_ptr<StoreProductBoughtStartSignal> storeProductBoughtStartSignal,
                               std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                               std::shared_ptr<StoreProductBoughtFailureSignal> storeProductBoughtFailureSignal));

    void Execute();
    void OnProductPurchased(const StoreProductPtr& product);
    void OnProductPurchaseFailed(const StoreProductPtr& product);

private:
    Inject::Optional<Audio::IAudioPlayer> _audioPlayer;
    Player& _player;
    PurchaseManager& _purchaseManager;
    Inject::Optional<Events::IEventsManager> _eventsManager;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerPayerTypeUpdateSignal> _playerPayerTypeUpdateSignal;
    std::shared_ptr<StoreProductBoughtStartSignal> _storeProductBoughtStartSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<StoreProductBoughtFailureSignal> _storeProductBoughtFailureSignal;
    Engine::Connection _purchased;
    Engine::Connection _failed;
};

}  // namespace Tidewell::Purchasing
