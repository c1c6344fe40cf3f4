/*
 * Keeps the displayed figure at the player's total minus _lockAmount, the coins still in flight.
 * Totals arrive through the update signal, and flights through the bonus signal or, for the
 * level's reward, through TryCollectCoins; both kinds of flight meet in Collect. Each caught
 * flight raises _lockAmount at its start and lowers it by the same amount on landing, so
 * overlapping flights add up. _viewState is held during flights and blocks the add button
 * meanwhile.
 */
#include "commerce/Panels/HardCurrencyPanelViewMediator.h"

#include "commerce/Store/GameStoreWindow.h"
#include "commerce/Store/GameStoreWindowOptions.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<HardCurrencyPanelViewMediator> registration;
}  // namespace

void HardCurrencyPanelViewMediator::OnRegister() {
    _connections.Add(_hardCurrencyUpdateSignal->Subscribe([this](int amount) { OnHardCurrencyUpdate(amount); }));
    _connections.Add(_hardCurrencyBonusCollectSignal->Subscribe(
        [this](int amount, BaseFlyBonusView* view) { OnHardCurrencyBonusCollect(amount, view); }));
    // The signal is optional, so a scene that does not bind it skips the subscription.
    if (_switchMovePanelSignal) {
        _connections.Add(_switchMovePanelSignal->Subscribe(
            [this](Meta::MovePanelScreen panel, bool fastSwitch) { OnPanelSwitch(panel, fastSwitch); }));
    }
    _connections.Add(View->AddButtonClicked.Add([this] { OnAddButtonClicked(); }));

    int first = _player->HardCurrency();
    // The level's reward is already in the total; the lobby's own panel flies it in, and until it lands there
    // no panel of the visit shows it.
    const bool landed = _levelRewardFlight && _levelRewardFlight->Landed;
    // With a total of 120 and a reward of 20 the panel opens at 100, and at 120 once the reward
    // has landed.
    if (_sceneOptions && _sceneOptions->Win && _sceneOptions->SoftCurrencyReward > 0 && !landed)
        first -= _sceneOptions->SoftCurrencyReward;
    View->Initialize(first);
    // Started after Initialize, so the reduced figure is in place before the coins fly.
    if (View->UseMovesPanels()) StartRoutine(TryCollectCoins());
}

void HardCurrencyPanelViewMediator::OnHardCurrencyUpdate(int amount) {
    // A total that changes in mid-flight still leaves out the coins in the air: 150 with 20 locked
    // counts to 130.
    View->UpdateHardCurrency(amount - _lockAmount, false);
}

// Each step up tests for null, because a panel placed near the root has fewer than three
// ancestors.
bool HardCurrencyPanelViewMediator::InOpenStoreWindow() const {
    const Engine::Node* parent = GetNode().Parent();
    const Engine::Node* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    const Engine::Node* window = grandparent != nullptr ? grandparent->Parent() : nullptr;
    return window != nullptr && window->GetComponent<GameStoreWindow>() != nullptr && window->ActiveInHierarchy();
}

bool HardCurrencyPanelViewMediator::CatchesCoins() const {
    // When the map model exists it alone decides, and the store window is not looked at.
    if (_metaGame) return _metaGame->CurrentScreen == Meta::MovePanelScreen::RegionMap && View->UseMovesPanels();
    return InOpenStoreWindow();
}

void HardCurrencyPanelViewMediator::OnHardCurrencyBonusCollect(int amount, BaseFlyBonusView* view) {
    Collect(amount, view, false);
}

// The amount must already be in the player's total, since this method only delays showing it and
// adds nothing to the player.
void HardCurrencyPanelViewMediator::Collect(int amount, BaseFlyBonusView* view, bool levelReward) {
    // The level's reward counts as landed once this panel shows it, at the landing or at once when uncaught.
    auto rewardShown = [levelReward, flight = _levelRewardFlight] {
        if (levelReward && flight) flight->Landed = true;
    };
    if (view == nullptr || !CatchesCoins()) {
        View->UpdateHardCurrency(_player->HardCurrency() - _lockAmount, true);
        rewardShown();
        return;
    }
    // Locked before the figure is refreshed. With a total of 150 and 20 flying the panel shows 130
    // now and counts to 150 on landing.
    _lockAmount += amount;
    View->UpdateHardCurrency(_player->HardCurrency() - _lockAmount, true);
    _viewState->Animate();
    // The flight may outlast this mediator, so the callback holds a reference it can test instead
    // of a bare this.
    Engine::Ref<HardCurrencyPanelViewMediator> self(this);
    View->CollectBonus(*view, [self, amount, state = _viewState, rewardShown] {
        // Released before the test of self, through its own shared pointer, so a panel destroyed
        // in mid-flight does not leave the view state held.
        state->Release();
        if (!self) return;
        self->_lockAmount -= amount;
        self->View->UpdateHardCurrency(self->_player->HardCurrency() - self->_lockAmount, false);
        rewardShown();
    });
}

void HardCurrencyPanelViewMediator::OnAddButtonClicked() {
    // The lobby's own panel never opens the store from here, nor does any panel while something
    // animates.
    if (_viewState->AnimatedNow() || View->UseMovesPanels()) return;
    auto options = std::make_shared<GameStoreWindowOptions>();
    options->WithSuccessAnimation = true;
    // The presence of a board game sets both options, so a store opened over a level differs from
    // one opened elsewhere.
    options->DisableAddButton = static_cast<bool>(_game);
    options->EnableCloseButton = static_cast<bool>(_game);
    _pushWindowSignal->Fire(WindowType<GameStoreWindow>(), options);
}

void HardCurrencyPanelViewMediator::OnPanelSwitch(Meta::MovePanelScreen panel, bool fastSwitch) {
    (void)panel;
    (void)fastSwitch;
}

Engine::Routine HardCurrencyPanelViewMediator::TryCollectCoins() {
    if (!_sceneOptions || !_sceneOptions->Win || _sceneOptions->SoftCurrencyReward < 1) co_return;
    const int amount = _sceneOptions->SoftCurrencyReward;
    // This hold is separate from the one Collect takes, and each has its own Release. It covers
    // the frame before the flight exists and the 1.5 seconds after it starts.
    _viewState->Animate();
    co_await Engine::WaitFrame{};
    FlyCoinChainView& chain = _flyChainViewFactory->Create();
    chain.Initialize(amount, View->GetFlyCoinsStartPosition(), true);
    // Locks the same reward that OnRegister held back, so the figure stays put until the coins
    // land.
    Collect(amount, &chain, true);
    co_await Engine::WaitSeconds{1.5};
    _viewState->Release();
}

}  // namespace Tidewell::Purchasing
