#pragma once
// The store window's purchases. A buy press asks for the purchase through BuyStoreProductSignal, at most
// once every 3 s of real time; with the purchase manager not initialised it opens the lost-connection
// window and closes the store instead. When StoreProductBoughtSuccessSignal reports a product whose card
// is visible, the grant is already done: one frame later it plays "buy_bank", flies the coins as a chain
// to the currency panel that catches them, after 1.5 s flies a kit's boosters and lives to their panels,
// and 2.55 s later closes the window. In the lobby it first moves the lobby to the region map.
#include <memory>
#include <string>

#include "commerce/Fly/FlyCoinChainView.h"
#include "commerce/Fly/FlyObjectView.h"
#include "commerce/PurchaseManager.h"
#include "commerce/Store/BuyAttemptLimit.h"
#include "commerce/Store/GameStoreWindow.h"
#include "commerce/StoreSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Meta/SwitchMovePanelSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Views/Mediator.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

class GameStoreWindowMediator : public Mediator<GameStoreWindow, GameStoreWindowMediator> {
public:
    static constexpr const char* PurchasedItemKey = "purchased_item_{0}";
    static constexpr const char* BuySoundId = "buy_bank";

    INJECT_METHOD(PurchaseManager& purchaseManager, Engine::PreferenceStore& preferences,
                  std::shared_ptr<BuyStoreProductSignal> buyStoreProductSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<StoreProductBoughtSuccessSignal> storeProductBoughtSuccessSignal,
                  std::shared_ptr<FlyCoinChainView::Factory> flyChainViewFactory,
                  std::shared_ptr<FlyObjectView::Factory> flyObjectViewFactory,
                  std::shared_ptr<BoosterBonusCollectSignal> boosterBonusCollectSignal,
                  std::shared_ptr<HealthBonusCollectSignal> healthBonusCollectSignal,
                  std::shared_ptr<HardCurrencyBonusCollectSignal> hardCurrencyBonusCollectSignal,
                  Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<UI::LayoutLoader> layouts,
                  Inject::Optional<Meta::SwitchMovePanelSignal> switchMovePanelSignal) {
        _purchaseManager = &purchaseManager;
        _preferences = &preferences;
        _buyStoreProductSignal = std::move(buyStoreProductSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _storeProductBoughtSuccessSignal = std::move(storeProductBoughtSuccessSignal);
        _flyChainViewFactory = std::move(flyChainViewFactory);
        _flyObjectViewFactory = std::move(flyObjectViewFactory);
        _boosterBonusCollectSignal = std::move(boosterBonusCollectSignal);
        _healthBonusCollectSignal = std::move(healthBonusCollectSignal);
        _hardCurrencyBonusCollectSignal = std::move(hardCurrencyBonusCollectSignal);
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
        _switchMovePanelSignal = std::move(switchMovePanelSignal);
    }

    void OnPurchaseRequested(const std::string& productId);
    void OnProductBoughtSuccess(const StoreProductPtr& product);
    void OnPanelSwitch(Meta::MovePanelScreen screen, bool fastSwitch);

    static std::string PurchasedKey(const std::string& productId);

protected:
    void OnRegister() override;

private:
    Engine::Routine SpawnBonusRoutine(StoreProductPtr product, Engine::Ref<GameStoreWindowProductItemView> itemView);
    void LaunchReward(BaseRewardView& view, int k, int count, int& column);

    PurchaseManager* _purchaseManager = nullptr;
    Engine::PreferenceStore* _preferences = nullptr;
    std::shared_ptr<BuyStoreProductSignal> _buyStoreProductSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<StoreProductBoughtSuccessSignal> _storeProductBoughtSuccessSignal;
    std::shared_ptr<FlyCoinChainView::Factory> _flyChainViewFactory;
    std::shared_ptr<FlyObjectView::Factory> _flyObjectViewFactory;
    std::shared_ptr<BoosterBonusCollectSignal> _boosterBonusCollectSignal;
    std::shared_ptr<HealthBonusCollectSignal> _healthBonusCollectSignal;
    std::shared_ptr<HardCurrencyBonusCollectSignal> _hardCurrencyBonusCollectSignal;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::shared_ptr<Meta::SwitchMovePanelSignal> _switchMovePanelSignal;
    BuyAttemptLimit _buyAttempts;
};

}  // namespace Tidewell::Purchasing
