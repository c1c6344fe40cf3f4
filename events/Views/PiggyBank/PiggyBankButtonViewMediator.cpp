/*
 * Picks what the button plays when the scene appears and keeps at most one hold on the view state
 * while the coin flies. _holdsViewState pairs the Animate call with a single Release, made either
 * by the routine's callback or by OnRemove, whichever comes first. Purchases bypass all this and
 * only refresh the number and its colour.
 */
#include "events/Views/PiggyBank/PiggyBankButtonViewMediator.h"

#include "events/Views/PiggyBank/PiggyBankEventWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<PiggyBankButtonViewMediator> registration;
}  // namespace

void PiggyBankButtonViewMediator::OnRegister() {
    Base::OnRegister();
    _connections.Add(_storeProductBoughtSuccessSignal->Subscribe(
        [this](const std::shared_ptr<Purchasing::StoreProduct>& product) { OnStoreProductBought(product); }));
    _connections.Add(_sceneAppearSignal->Subscribe([this] { TryCollectReward(); }));
}

void PiggyBankButtonViewMediator::OnRemove() {
    Base::OnRemove();
    if (_holdsViewState) {
        // Cleared before the release, so a callback that still arrives finds no hold and does not
        // release a second time.
        _holdsViewState = false;
        _viewState->Release();
    }
}

void PiggyBankButtonViewMediator::TryCollectReward() {
    auto* gameEvent = EventsManager->GetEvent<PiggyBankEvent>();
    if (_sceneOptions != nullptr && _sceneOptions->Win && _sceneOptions->LevelUp) {
        if (gameEvent != nullptr) CollectReward(*gameEvent);
        return;
    }
    // Without both a win and a level-up nothing is played; the label just takes the colour that
    // fits the box.
    if (gameEvent != nullptr) View->SetColor(gameEvent->IsFull());
}

void PiggyBankButtonViewMediator::CollectReward(PiggyBankEvent& gameEvent) {
    // A full box whose Reward is 0 does not stop here and can still play the charging below.
    if (gameEvent.IsFull() && gameEvent.Reward > 0) {
        View->PlayFullnessAnimation();
        View->StartRoutine(View->PlayFullAnimationRoutine(gameEvent.Reward, gameEvent.GetHardCurrencyReward(), {}));
        return;
    }
    // A scene that appears again during the charging does not take a second hold.
    if (gameEvent.LastReward <= 0 || _holdsViewState) return;
    _viewState->Animate();
    _holdsViewState = true;
    // The routine runs on the view, so its callback may come after this mediator is gone; the
    // reference then gives null.
    Engine::Ref<PiggyBankButtonViewMediator> self(this);
    View->StartRoutine(
        View->PlayChargingAnimationRoutine(gameEvent.LastReward, gameEvent.GetHardCurrencyReward(), [self] {
            auto* mediator = self.Get();
            if (mediator == nullptr || !mediator->_holdsViewState) return;
            mediator->_holdsViewState = false;
            mediator->_viewState->Release();
        }));
}

void PiggyBankButtonViewMediator::OnStoreProductBought(const std::shared_ptr<Purchasing::StoreProduct>& product) {
    (void)product;
    auto* gameEvent = EventsManager->GetEvent<PiggyBankEvent>();
    if (gameEvent == nullptr) return;
    View->UpdateCurrencyReward(gameEvent->GetHardCurrencyReward(), false);
    View->SetColor(false);
}

void PiggyBankButtonViewMediator::OnEventButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    _pushWindowSignal->Fire(WindowType<PiggyBankEventWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Events
