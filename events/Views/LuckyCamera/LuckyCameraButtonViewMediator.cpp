/*
 * Runs the lucky camera button in the lobby, above all the sequence after a won level. The star
 * animation plays on the button, a copy of the star flies to the stars panel, and only then does
 * the icon move to its new stage and a newly earned chest reward open its window. Each animation
 * takes a hold on the shared view state and releases it in its completion callback. The callbacks
 * check a reference to the mediator, since it may be gone by then.
 */
#include "events/Views/LuckyCamera/LuckyCameraButtonViewMediator.h"

#include "commerce/Rewards/RewardWindow.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<LuckyCameraButtonViewMediator> registration;
}  // namespace

void LuckyCameraButtonViewMediator::OnRegister() {
    Base::OnRegister();
    // Connected before any UpdateIcon call below, because UpdateIcon raises this event at once and
    // the shown stage would otherwise not be saved.
    _connections.Add(View->UpdateEvetLastIcon.Add([this] { UpdateEventLastIcon(); }));
    // Remembers whether a chest reward was already waiting on entry; TryGetStarChestReward opens
    // the window only for one that appears later.
    _starChestCanOpen = _player->MovesChestRewardExists();
    auto* gameEvent = EventsManager->GetEvent<LuckyCameraEvent>();
    if (gameEvent == nullptr) return;
    if (_lobbySceneOptions == nullptr || !_lobbySceneOptions->Win) {
        View->UpdateIcon(gameEvent);
        return;
    }
    // After a win the strip waits on the old frame until the star has landed.
    View->StaticUpdateIcon(gameEvent->LastIconStage());
    StartRoutine(TryTakeReward());
}

// Releases the holds still open, since a callback that finds the mediator gone returns without
// releasing its own.
void LuckyCameraButtonViewMediator::OnRemove() {
    Base::OnRemove();
    while (_holds > 0) Unhold();
}

void LuckyCameraButtonViewMediator::Hold() {
    ++_holds;
    _viewState->Animate();
}

void LuckyCameraButtonViewMediator::Unhold() {
    // Keeps a late callback from releasing the view state a second time after OnRemove has given
    // back all the holds.
    if (_holds == 0) return;
    --_holds;
    _viewState->Release();
}

Engine::Routine LuckyCameraButtonViewMediator::TryTakeReward() {
    co_await Engine::WaitSeconds{0.5};
    Hold();
    Engine::Ref<LuckyCameraButtonViewMediator> self(this);
    View->PlayChargingAnimation(1, [self] {
        auto* mediator = self.Get();
        if (mediator == nullptr) return;
        mediator->Unhold();
        mediator->FlyBonuses(1);
    });
}

void LuckyCameraButtonViewMediator::FlyBonuses(int stars) {
    if (stars < 1) return;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    Engine::Node* panel = runtime != nullptr ? runtime->Scenes().FindWithTag(StarsPanelTag) : nullptr;
    Engine::Node* star = View->GetStarView();
    // The button keeps its own star: a copy of it flies.
    Engine::Node* copy = nullptr;
    if (panel != nullptr && star != nullptr && _layouts) copy = _layouts->Copy(*star, star->Parent()).Root();
    // Without a flight the icon update and the chest check still run, so the player misses only
    // the animation.
    if (copy == nullptr) {
        Engine::Log::Error("The lucky camera's star has nowhere to fly");
        View->UpdateIcon(EventsManager->GetEvent<LuckyCameraEvent>());
        TryGetStarChestReward();
        return;
    }
    // Hidden only once the copy exists, so the failure path above leaves the button's star as it
    // was.
    star->SetActive(false);
    Purchasing::FlyObjectView& flight = _flyObjectViewFactory->Create();
    flight.Initialize(*copy, {0, 0}, 0.5f, 0, std::nullopt);
    flight.GetNode().SetParent(panel);
    Hold();
    Engine::Ref<LuckyCameraButtonViewMediator> self(this);
    flight.StartFly(panel, {0, 0, 0}, [self] {
        auto* mediator = self.Get();
        if (mediator == nullptr) return;
        mediator->Unhold();
        // The event is fetched again on landing, as it may have ended during the flight;
        // UpdateIcon ignores null.
        mediator->View->UpdateIcon(mediator->EventsManager->GetEvent<LuckyCameraEvent>());
        mediator->TryGetStarChestReward();
    });
}

void LuckyCameraButtonViewMediator::TryGetStarChestReward() {
    if (!_player->MovesChestRewardExists() || _starChestCanOpen) return;
    const MovesChestReward& reward = _player->GetNextMovesChestReward();
    auto options = std::make_shared<Purchasing::RewardWindowOptions>();
    options->BoostersTypes = reward.BoostersTypes();
    options->InfinityLives = reward.InfinityLives;
    options->HardCurrency = reward.HardCurrency;
    options->Message = Localization::T::GetString("Your reward for the Travel Luggage opening!");
    options->WithBonusesAnimation = true;
    options->GiftSkin = "default";
    // The callback captures the signal and not this mediator, so it still works if the window
    // outlives the button.
    std::shared_ptr<Meta::TakeMovesChestRewardSignal> take = _takeMovesChestRewardSignal;
    options->OnSubmit = [take] { take->Fire(); };
    options->WaitForAnimations = true;
    _pushWindowSignal->Fire(WindowType<Purchasing::RewardWindow>(), options);
}

// Saves the stage the icon now shows. If the icon last showed stage 1 and the event is at 2, the
// strip slides once, 2 is stored, and the next UpdateIcon finds both equal and rests there.
void LuckyCameraButtonViewMediator::UpdateEventLastIcon() {
    auto* gameEvent = EventsManager->GetEvent<LuckyCameraEvent>();
    if (gameEvent == nullptr) return;
    gameEvent->SetLastIconStage(gameEvent->Stage());
    EventsManager->SaveEvent(*gameEvent);
}

void LuckyCameraButtonViewMediator::OnEventButtonClicked() {
    // A press during an animation is dropped, not kept for later.
    if (_viewState->AnimatedNow()) return;
    _pushWindowSignal->Fire(WindowType<LuckyCameraWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Events
