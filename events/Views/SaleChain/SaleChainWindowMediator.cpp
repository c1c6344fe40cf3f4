/*
 * Feeds the window the steps left in the active sale chain and carries a purchase from the press
 * to the store's answer. OnRegister starts the countdown, asks for the event to be started if it
 * is not running, and hands over the products from the next step on. A press records the product,
 * reward and card, listens for the store's result and then buys. An answer for the recorded
 * product clears that state through EndPurchase; after a success the displayed balances are
 * refreshed, and a routine plays the reward effects and closes the window.
 */
#include "events/Views/SaleChain/SaleChainWindowMediator.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "commerce/Store/StoreRewardFlight.h"
#include "core/Game/BoosterType.h"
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

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<SaleChainWindowMediator> registration;
}  // namespace

// GetEvent gives a plain pointer, while the countdown routine needs shared ownership. The same
// object is therefore looked up among the actual events by address; the result is null if there is
// no chain or it is not in that list.
std::shared_ptr<IGameEvent> SaleChainWindowMediator::ActiveChain() const {
    SaleChainEvent* found = _eventsManager->GetEvent<SaleChainEvent>();
    if (found == nullptr) return nullptr;
    for (const std::shared_ptr<IGameEvent>& gameEvent : _eventsManager->GetAllActualEvents())
        if (gameEvent.get() == static_cast<IGameEvent*>(found)) return gameEvent;
    return nullptr;
}

void SaleChainWindowMediator::OnRegister() {
    _connections.Add(View->PurchaseRequested.Add(
        [this](const std::string& productId, const SaleChainEventReward& reward,
               Purchasing::SaleChainWindowItemView* itemView) { OnPurchaseRequested(productId, reward, itemView); }));
    auto* gameEvent = _eventsManager->GetEvent<SaleChainEvent>();
    if (gameEvent == nullptr) {
        // Empty lists produce no cards, so the window shows its empty note, and the timer stays
        // hidden because no countdown is started.
        View->InitializeByMediator({}, {}, {});
        return;
    }
    if (std::shared_ptr<IGameEvent> shared = ActiveChain()) StartRoutine(TickRoutine(std::move(shared)));
    TryStartEvent(*gameEvent);

    const std::vector<std::string>& ids = gameEvent->Settings.StoreProductIDs;
    const std::vector<SaleChainEventReward>& rewards = gameEvent->Settings.Rewards;
    const std::size_t start = gameEvent->NextIndex();
    // Ids and rewards are cut at the same step to keep their pairing: with five ids and a next
    // index of 2, steps 2, 3 and 4 remain, and reward 2 becomes the first. The min keeps a next
    // index beyond the end from moving the iterator past it; the list is then empty.
    const std::vector<std::string> order(ids.begin() + static_cast<std::ptrdiff_t>(std::min(start, ids.size())),
                                         ids.end());
    const std::vector<SaleChainEventReward> remaining(
        rewards.begin() + static_cast<std::ptrdiff_t>(std::min(start, rewards.size())), rewards.end());
    // Collected in the store's order, not the chain's; the window puts them in order by looking up
    // each id.
    std::vector<Purchasing::StoreProductPtr> products;
    for (const Purchasing::StoreProductPtr& product : _purchaseManager->GetAllProducts())
        if (std::find(order.begin(), order.end(), product->ID()) != order.end()) products.push_back(product);
    View->InitializeByMediator(products, order, remaining);
}

// A window removed while the store has not answered stops listening, so a late result no longer
// reaches this mediator.
void SaleChainWindowMediator::OnRemove() { EndPurchase(); }

void SaleChainWindowMediator::TryStartEvent(const SaleChainEvent& gameEvent) {
    // The address of a typeid result may be kept by a receiver, since that object lives until the
    // program ends.
    if (!gameEvent.Runned()) _tryStartRunnableEventSignal->Fire(&typeid(SaleChainEvent));
}

void SaleChainWindowMediator::OnPurchaseRequested(const std::string& productId, const SaleChainEventReward& reward,
                                                  Purchasing::SaleChainWindowItemView* itemView) {
    if (!_purchaseManager->Initialized()) {
        _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
        View->Close();
        return;
    }
    // A second press while the store has not answered would be refused and read as this purchase failing.
    if (PurchaseUnderWay()) return;
    // Asked only after the check above, so a press ignored during a purchase does not reach the
    // attempt limiter.
    if (!_buyAttempts.TryAccept(Engine::Time::RealtimeSinceStartup())) return;
    _currentProductId = productId;
    // Held as a Ref rather than a plain pointer because the card may be gone by the time the store
    // answers; SpawnBonusRoutine checks it before use.
    _curretItemView = Engine::Ref<Purchasing::SaleChainWindowItemView>(itemView);
    _currentReward = reward;
    // Both listeners are attached before Buy, so a result raised during that call is not missed.
    _purchased = _purchaseManager->ProductPurchased.Add(
        [this](const Purchasing::StoreProductPtr& product) { OnProductPurchased(product); });
    _purchaseFailed = _purchaseManager->ProductPurchaseFailed.Add(
        [this](const Purchasing::StoreProductPtr& product) { OnProductPurchaseFailed(product); });
    _purchaseManager->Buy(productId);
}

void SaleChainWindowMediator::EndPurchase() {
    _purchased.Disconnect();
    _purchaseFailed.Disconnect();
    _currentProductId.clear();
    _curretItemView = {};
    _currentReward.reset();
}

void SaleChainWindowMediator::OnProductPurchased(const Purchasing::StoreProductPtr& product) {
    // Another purchase of the game (a delivery left from an earlier run) is not this window's.
    if (!product || product->ID() != _currentProductId || !_currentReward) return;
    // Taken out first because EndPurchase clears the recorded reward and card, and the code below
    // still needs both.
    SaleChainEventReward reward = std::move(*_currentReward);
    Engine::Ref<Purchasing::SaleChainWindowItemView> itemView = _curretItemView;
    EndPurchase();
    // Nothing is granted here: the signals carry the totals the player object already holds, so
    // that displays can catch up.
    for (const SaleChainEventPayout& payout : reward.Payouts) {
        if (payout.Type == Purchasing::PayoutType::HardCurrency) {
            _hardCurrencyUpdateSignal->Fire(_player->HardCurrency());
        } else if (payout.Type == Purchasing::PayoutType::Booster) {
            // Caught per payout: a subtype that cannot be parsed is logged, and the remaining
            // payouts are still announced.
            try {
                const Game::BoosterType type = Game::ParseBoosterType(payout.Subtype);
                _playerBoostersUpdateSignal->Fire(type, _player->GetBoostersAmount(type));
            } catch (const std::exception& e) {
                Engine::Log::Error("Sale chain payout booster {0}: {1}", payout.Subtype, e.what());
            }
        }
    }
    _playerPayerTypeUpdateSignal->Fire(_player->PayerType());
    StartRoutine(SpawnBonusRoutine(std::move(reward), itemView));
}

void SaleChainWindowMediator::OnProductPurchaseFailed(const Purchasing::StoreProductPtr& product) {
    if (!product || product->ID() != _currentProductId) return;
    // The window stays open and the recorded state is cleared, so the player can press buy again.
    EndPurchase();
}

Engine::Routine SaleChainWindowMediator::TickRoutine(std::shared_ptr<IGameEvent> gameEvent) {
    // The loop has no exit of its own and runs until the routine is stopped. The time is written
    // before the first wait, so the timer appears at once. Holding the shared pointer keeps the
    // event alive between ticks.
    for (;;) {
        View->UpdateTimer(gameEvent->GetRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

// Both parameters are taken by value because the routine resumes after OnProductPurchased has
// returned and its locals are gone.
Engine::Routine SaleChainWindowMediator::SpawnBonusRoutine(SaleChainEventReward reward,
                                                           Engine::Ref<Purchasing::SaleChainWindowItemView> itemView) {
    co_await Engine::WaitFrame{};
    if (_audioPlayer) _audioPlayer->Play(BuySoundId, false, false);

    const auto coins = std::find_if(reward.Payouts.begin(), reward.Payouts.end(), [](const SaleChainEventPayout& p) {
        return p.Type == Purchasing::PayoutType::HardCurrency;
    });
    // Only the first hard currency payout gets a coin flight, and a reward without one skips it.
    if (coins != reward.Payouts.end()) {
        Purchasing::FlyCoinChainView& chain = _flyChainViewFactory->Create();
        // The tagged node may be missing from the scene; the position of this mediator's own node
        // is used then.
        Engine::Node* playButton = GetNode().GetScene().GetRuntime().Scenes().FindWithTag("PlayButton");
        chain.Initialize(coins->Amount, playButton != nullptr ? playButton->WorldPosition() : GetNode().WorldPosition(),
                         true);
        _hardCurrencyBonusCollectSignal->Fire(coins->Amount, &chain);
    }

    // If the card no longer exists its reward flights are left out, but the window still closes
    // below.
    if (Purchasing::SaleChainWindowItemView* card = itemView.Get()) {
        const Purchasing::StoreRewardFlight flight(*_flyObjectViewFactory, _boosterBonusCollectSignal,
                                                   _healthBonusCollectSignal, _layouts.get());
        const std::vector<Purchasing::BaseRewardView*> views = card->RewardViews;
        const auto count = static_cast<int>(views.size());
        // Declared outside the loop so that all launches work with the same variable.
        int column = 0;
        for (int k = 0; k < count; ++k) flight.Launch(GetNode(), *views[k], k, count, column);
    }
    View->Close();
}

}  // namespace Tidewell::Events
