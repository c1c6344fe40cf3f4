/*
 * Fills the window once when it registers, then leaves a routine refreshing the remaining time
 * each second while the event is active. Opening the window is also what asks for the event to be
 * started, through a signal.
 */
#include "events/Views/CascadingAward/CascadingAwardWindowMediator.h"

#include "core/Levels/PrefetchOptions.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<CascadingAwardWindowMediator> registration;
}  // namespace

void CascadingAwardWindowMediator::OnRegister() {
    auto* cascade = _eventsManager->GetEvent<CascadingAwardGameEvent>();
    if (cascade == nullptr) return;
    std::shared_ptr<IGameEvent> shared;
    for (const std::shared_ptr<IGameEvent>& gameEvent : _eventsManager->GetAllActualEvents())
        if (gameEvent.get() == static_cast<IGameEvent*>(cascade)) shared = gameEvent;
    // Without an event the window stays unfilled and OnSubmit is not connected, so the play button
    // only closes it.
    if (!shared) return;
    // Must precede UpdateStageProgress, which draws the awards with the reward values stored here.
    View->InitializeByMediator(_settings->RewardValuePoints, _settings->RewardValueSkins, cascade->Resource());
    View->UpdateStageProgress(cascade->CurrentElementCount(), cascade->MaxEementCount(),
                              cascade->GetCurrentStageInfo().Awards);
    View->UpdateLastAward(cascade->GetLastStageInfo().Awards);
    StartRoutine(TickRoutine(shared));
    TryStartEvent(*cascade);
    _connections.Add(View->OnSubmit.Add([this] { OnSubmit(); }));
}

void CascadingAwardWindowMediator::TryStartEvent(CascadingAwardGameEvent& gameEvent) {
    // The signal names the event by its type; an event already running is not asked to start
    // again.
    if (!gameEvent.Runned()) _tryStartRunnableEventSignal->Fire(&typeid(CascadingAwardGameEvent));
}

void CascadingAwardWindowMediator::OnSubmit() {
    // Returning here skips only the prefetch; the window closes itself after raising OnSubmit.
    if (_viewState->AnimatedNow() || _metaGame->CurrentScreen != Meta::MovePanelScreen::RegionMap) return;
    Game::PrefetchOptions options;
    options.Id = _player->Level;
    options.Cohort = _player->Cohort;
    _prefetchLevelDataSignal->Fire(options);
}

Engine::Routine CascadingAwardWindowMediator::TickRoutine(std::shared_ptr<IGameEvent> gameEvent) {
    while (gameEvent->Active()) {
        View->UpdateTimer(gameEvent->GetRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

}  // namespace Tidewell::Events
