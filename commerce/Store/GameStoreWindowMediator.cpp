/*
 * Links the store window to the purchase manager and to the reward effects. OnRegister fills the
 * window and subscribes; a buy press goes out as one signal, and the result comes back separately
 * through another. That result starts a routine that plays sound, coins and kit rewards in turn
 * and ends by closing the window. Press and result share no state: the card is found again by
 * product id.
 */
#include "commerce/Store/GameStoreWindowMediator.h"

#include "commerce/Store/GameStoreInfinityLivesRewardView.h"
#include "commerce/Store/GameStoreWindowKitItemView.h"
#include "commerce/Store/StoreRewardFlight.h"
#include "core/Purchasing/StoreProductType.h"
#include "core/Windows/LostConnectionWindow.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {

const UI::ComponentRegistration<GameStoreWindowMediator> registration;

}  // namespace

// For example, seafable_coins_pack_1 gives the key purchased_item_seafable_coins_pack_1.
std::string GameStoreWindowMediator::PurchasedKey(const std::string& productId) {
    return "purchased_item_" + productId;
}

void GameStoreWindowMediator::OnRegister() {
    _connections.Add(View->PurchaseRequested.Add([this](const std::string& id) { OnPurchaseRequested(id); }));
    const std::vector<StoreProductPtr> products = _purchaseManager->GetAllProducts();
    std::vector<std::string> purchased;
    // Having the key is what counts; its value is not read.
    for (const StoreProductPtr& product : products)
        if (_preferences->HasKey(PurchasedKey(product->ID()))) purchased.push_back(product->ID());
    View->InitializeByMediator(products, purchased);
    _connections.Add(_storeProductBoughtSuccessSignal->Subscribe(
        [this](const StoreProductPtr& product) { OnProductBoughtSuccess(product); }));
    if (_switchMovePanelSignal) {
        _connections.Add(_switchMovePanelSignal->Subscribe(
            [this](Meta::MovePanelScreen screen, bool fastSwitch) { OnPanelSwitch(screen, fastSwitch); }));
    }
}

void GameStoreWindowMediator::OnPurchaseRequested(const std::string& productId) {
    if (!_purchaseManager->Initialized()) {
        _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
        View->Close();
        return;
    }
    // The limit is asked only once the manager is initialised, so a press that ends in the
    // lost-connection window uses up no attempt.
    if (_buyAttempts.TryAccept(Engine::Time::RealtimeSinceStartup())) _buyStoreProductSignal->Fire(productId);
}

void GameStoreWindowMediator::OnProductBoughtSuccess(const StoreProductPtr& product) {
    if (!product) return;
    GameStoreWindowProductItemView* card = nullptr;
    for (GameStoreWindowProductItemView* view : View->ProductViews) {
        // One product can have a card in both the full and the short view, so the id alone is not
        // enough; the active card is the one on screen.
        if (view->ProductId == product->ID() && view->GetNode().ActiveInHierarchy()) {
            card = view;
            break;
        }
    }
    // The card is looked up before this signal fires, so the choice rests on what was visible when
    // the purchase succeeded. Without a visible card the panel still switches, but no reward flies
    // and this method leaves the window open.
    if (_switchMovePanelSignal) _switchMovePanelSignal->Fire(Meta::MovePanelScreen::RegionMap, true);
    if (card != nullptr) StartRoutine(SpawnBonusRoutine(product, Engine::Ref<GameStoreWindowProductItemView>(card)));
}

void GameStoreWindowMediator::OnPanelSwitch(Meta::MovePanelScreen screen, bool fastSwitch) {
    (void)screen;
    (void)fastSwitch;
}

Engine::Routine GameStoreWindowMediator::SpawnBonusRoutine(StoreProductPtr product,
                                                           Engine::Ref<GameStoreWindowProductItemView> itemView) {
    co_await Engine::WaitFrame{};
    if (_audioPlayer) _audioPlayer->Play(BuySoundId, false, false);

    for (const StoreProductPayout& payout : product->Payouts()) {
        if (payout.Type != PayoutType::HardCurrency) continue;
        FlyCoinChainView& chain = _flyChainViewFactory->Create();
        Engine::Node* playButton = GetNode().GetScene().GetRuntime().Scenes().FindWithTag("PlayButton");
        // The coins start at the play button if one is found, else at the card's coin icon, else
        // at this node when the card has gone during the wait.
        const Engine::Vector3 start = playButton != nullptr ? playButton->WorldPosition()
                                      : itemView            ? itemView->GetCurrencyIconPosition()
                                                            : GetNode().WorldPosition();
        chain.Initialize(payout.Amount, start, true);
        _hardCurrencyBonusCollectSignal->Fire(payout.Amount, &chain);
        break;
    }

    co_await Engine::WaitSeconds{1.5};

    // A coin-pack card fails the cast, as does a card that is gone, and the routine goes straight
    // to the last wait.
    if (auto* kit = dynamic_cast<GameStoreWindowKitItemView*>(itemView.Get())) {
        const std::vector<BaseRewardView*> views = kit->RewardViews;
        const auto count = static_cast<int>(views.size());
        int column = 0;
        // The same column goes by reference through all launches, so each can hand its value on to
        // the next.
        for (int k = 0; k < count; ++k) LaunchReward(*views[k], k, count, column);
    }

    co_await Engine::WaitSeconds{2.55};
    View->Close();
}

void GameStoreWindowMediator::LaunchReward(BaseRewardView& view, int k, int count, int& column) {
    const StoreRewardFlight flight(*_flyObjectViewFactory, _boosterBonusCollectSignal, _healthBonusCollectSignal,
                                   _layouts.get());
    flight.Launch(GetNode(), view, k, count, column);
}

}  // namespace Tidewell::Purchasing
