#pragma once
// The sale-chain window's mediator. Opening the window starts the event, and shows the products after the
// last one bought with the event's countdown. A press on the first card buys it straight through the
// purchase manager (no spinner), at most once every 3 s and never while its purchase is under way; without
// a ready store the lost-connection window opens instead and this one closes. The fulfillment grants the
// step and moves the chain on; once the purchase manager reports the product bought, the mediator updates
// the lobby's counters, flies the rewards (coins from the play button, the card's boosters and lives across
// the screen) and closes the window. Closed during a purchase, it lets go of the purchase manager: the paid
// step is still granted and recorded, only the flight is not shown.
#include <memory>
#include <optional>
#include <string>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Store/BuyAttemptLimit.h"
#include "commerce/Store/SaleChainWindowItemView.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Player/Player.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/SaleChainEvent.h"
#include "events/SaleChainEventReward.h"
#include "events/Views/SaleChain/SaleChainWindow.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Events {

class SaleChainWindowMediator : public Mediator<SaleChainWindow, SaleChainWindowMediator> {
public:
    static constexpr const char* BuySoundId = "buy_bank";

    INJECT_METHOD(Player& player, Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                  std::shared_ptr<IEventsManager> eventsManager, Purchasing::PurchaseManager& purchaseManager,
                  std::shared_ptr<HardCurrencyUpdateSignal> hardCurrencyUpdateSignal,
                  std::shared_ptr<PlayerBoostersUpdateSignal> playerBoostersUpdateSignal,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal,
                  std::shared_ptr<PlayerPayerTypeUpdateSignal> playerPayerTypeUpdateSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<Purchasing::FlyCoinChainView::Factory> flyChainViewFactory,
                  std::shared_ptr<Purchasing::FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  Inject::Optional<UI::LayoutLoader> layouts) {
        _player = &player;
        _audioPlayer = std::move(audioPlayer);
        _eventsManager = std::move(eventsManager);
        _purchaseManager = &purchaseManager;
        _hardCurrencyUpdateSignal = std::move(hardCurrencyUpdateSignal);
        _playerBoostersUpdateSignal = std::move(playerBoostersUpdateSignal);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
        _playerPayerTypeUpdateSignal = std::move(playerPayerTypeUpdateSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _flyChainViewFactory = std::move(flyChainViewFactory);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _layouts = std::move(layouts);
    }

    void OnPurchaseRequested(const std::string& productId, const SaleChainEventReward& reward,
                             Purchasing::SaleChainWindowItemView* itemView);
    void OnProductPurchased(const Purchasing::StoreProductPtr& product);
    void OnProductPurchaseFailed(const Purchasing::StoreProductPtr& product);
    // A purchase asked for by this window has not come to its outcome yet.
    bool PurchaseUnderWay() const { return _purchased.Connected(); }

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    void TryStartEvent(const SaleChainEvent& gameEvent);
    void EndPurchase();
    Engine::Routine TickRoutine(std::shared_ptr<IGameEvent> gameEvent);
    Engine::Routine SpawnBonusRoutine(SaleChainEventReward reward,
                                      Engine::Ref<Purchasing::SaleChainWindowItemView> itemView);
    // The manager's own shared event of the active chain, so the timer never outlives it.
    std::shared_ptr<IGameEvent> ActiveChain() const;

    Player* _player = nullptr;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<IEventsManager> _eventsManager;
    Purchasing::PurchaseManager* _purchaseManager = nullptr;
    std::shared_ptr<HardCurrencyUpdateSignal> _hardCurrencyUpdateSignal;
    std::shared_ptr<PlayerBoostersUpdateSignal> _playerBoostersUpdateSignal;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
    std::shared_ptr<PlayerPayerTypeUpdateSignal> _playerPayerTypeUpdateSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<Purchasing::FlyCoinChainView::Factory> _flyChainViewFactory;
    std::shared_ptr<Purchasing::FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Purchasing::BuyAttemptLimit _buyAttempts;
    // The purchase under way: its product, card and reward, and the two outcome subscriptions.
    std::string _currentProductId;
    Engine::Ref<Purchasing::SaleChainWindowItemView> _curretItemView;
    std::optional<SaleChainEventReward> _currentReward;
    Engine::Connection _purchased;
    Engine::Connection _purchaseFailed;
};

}  // namespace Tidewell::Events
