/*
 * Connects the window to the active event. OnRegister subscribes to the play click before it looks
 * for the event, so the button works even when there is none; only with an event does it fill the
 * window, run the timer and ask for a start.
 */
#include "events/Views/LuckyCamera/LuckyCameraWindowMediator.h"

#include <typeinfo>

#include "core/Levels/PrefetchOptions.h"
#include "events/LuckyCameraEvent.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<LuckyCameraWindowMediator> registration;
}  // namespace

void LuckyCameraWindowMediator::OnRegister() {
    _connections.Add(View->OnPlayButtonClick.Add([this] { OnPlayButtonClicked(); }));
    const std::shared_ptr<IGameEvent> gameEvent = ActiveEvent();
    if (gameEvent == nullptr) return;
    View->InitializeByMediator(dynamic_cast<const LuckyCameraEvent&>(*gameEvent));
    StartRoutine(TickRoutine(gameEvent));
    TryStartEvent();
}

// GetEvent gives a raw pointer, so the list is searched for the shared pointer to that same
// object. Null when either lookup finds nothing.
std::shared_ptr<IGameEvent> LuckyCameraWindowMediator::ActiveEvent() const {
    LuckyCameraEvent* found = _eventsManager->GetEvent<LuckyCameraEvent>();
    if (found == nullptr) return nullptr;
    for (const std::shared_ptr<IGameEvent>& gameEvent : _eventsManager->GetAllActualEvents())
        if (gameEvent.get() == static_cast<IGameEvent*>(found)) return gameEvent;
    return nullptr;
}

Engine::Routine LuckyCameraWindowMediator::TickRoutine(std::shared_ptr<IGameEvent> gameEvent) {
    while (true) {
        // Updating before the wait shows the time at once rather than a second late.
        View->UpdateTimer(gameEvent->GetRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

void LuckyCameraWindowMediator::TryStartEvent() {
    auto* gameEvent = _eventsManager->GetEvent<LuckyCameraEvent>();
    // An event that has already run is not asked to start again.
    if (gameEvent != nullptr && !gameEvent->Runned()) _tryStartRunnableEventSignal->Fire(&typeid(LuckyCameraEvent));
}

void LuckyCameraWindowMediator::OnPlayButtonClicked() {
    Game::PrefetchOptions options;
    options.Id = _player->Level;
    options.Cohort = _player->Cohort;
    _prefetchLevelDataSignal->Fire(options);
}

}  // namespace Tidewell::Events
