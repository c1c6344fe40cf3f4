/*
 * Connects the window to the active PiggyBankEvent through the injected managers and signals.
 * OnRegister subscribes both buttons, fills the view and then asks for the event to be started.
 * The handlers look the event up again on each call instead of keeping a pointer, so each has its
 * own null check.
 */
#include "events/Views/PiggyBank/PiggyBankEventWindowMediator.h"

#include "core/Windows/LostConnectionWindow.h"
#include "events/Views/PiggyBank/PiggyBankInfoWindow.h"
#include "events/Views/PiggyBank/PiggyBankInfoWindowOptions.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<PiggyBankEventWindowMediator> registration;
}  // namespace

void PiggyBankEventWindowMediator::OnRegister() {
    _connections.Add(View->BuyButtonClicked.Add([this] { OnBuyButtonClicked(); }));
    _connections.Add(View->HelpButtonClicked.Add([this] { OnHelpClicked(); }));
    // The buttons are connected before this look-up, so without an event the window stays unfilled
    // but Buy still closes it.
    auto* gameEvent = _eventsManager->GetEvent<PiggyBankEvent>();
    if (gameEvent == nullptr) return;
    View->InitializeByMediator(*gameEvent, _purchaseManager->GetProductById(gameEvent->Settings().StoreProductID));
    TryStartEvent();
}

void PiggyBankEventWindowMediator::TryStartEvent() {
    auto* gameEvent = _eventsManager->GetEvent<PiggyBankEvent>();
    // The signal carries the event's type, not the object. The Runned() check keeps a later
    // opening from asking for the start again.
    if (gameEvent != nullptr && !gameEvent->Runned()) _tryStartRunnableEventSignal->Fire(&typeid(PiggyBankEvent));
}

void PiggyBankEventWindowMediator::OnBuyButtonClicked() {
    // Closing comes first so that the early returns below leave the window closed as well.
    View->Close();
    auto* gameEvent = _eventsManager->GetEvent<PiggyBankEvent>();
    if (gameEvent == nullptr) return;
    // Below the minimum the button reads "Continue": it only closes the window.
    if (gameEvent->GetHardCurrencyReward() < gameEvent->Settings().MinHardCurrencyForReward) return;
    // Reached only with the minimum met: with a minimum of 500, a reward of 499 has returned above
    // and 500 gets here.
    if (_purchaseManager->Initialized()) _buyPiggyBankSignal->Fire();
    else _pushWindowSignal->Fire(WindowType<LostConnectionWindow>(), std::make_shared<WindowOptions>());
}

void PiggyBankEventWindowMediator::OnHelpClicked() {
    auto* gameEvent = _eventsManager->GetEvent<PiggyBankEvent>();
    if (gameEvent == nullptr) return;
    // The settings are copied into the options, so the info window can show them without looking
    // up the event.
    auto options = std::make_shared<PiggyBankInfoWindowOptions>();
    options->MinHardCurrencyForReward = gameEvent->Settings().MinHardCurrencyForReward;
    options->MaxHardCurrencyForReward = gameEvent->Settings().MaxHardCurrencyForReward;
    options->LevelReward = gameEvent->Settings().CurrencyRewardPerLevelMultiplier;
    _pushWindowSignal->Fire(WindowType<PiggyBankInfoWindow>(), options);
}

}  // namespace Tidewell::Events
