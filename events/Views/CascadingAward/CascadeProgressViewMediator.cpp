/*
 * Keeps a lobby plate in step with one cascading award event. OnRegister connects the handlers and
 * then fills the view once by hand, because a notice raised before the connection would never
 * reach it. State notices refresh the view and restart the timer, while a taken reward refreshes
 * the progress alone. Both paths end in UpdateEventState, the one place that chooses which count
 * is shown.
 */
#include "events/Views/CascadingAward/CascadeProgressViewMediator.h"

#include "core/Windows/WindowType.h"
#include "events/Views/CascadingAward/CascadingAwardWindow.h"
#include "events/Views/Common/EventRewardWindow.h"
#include "events/Views/Common/EventsRewardWindowHelper.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Events {

namespace {
const UI::ComponentRegistration<CascadeProgressViewMediator> registration;
}  // namespace

// A scene without the live events (or their reward) shows no plate.
void CascadeProgressViewMediator::OnRegister() {
    // The handlers use _eventsManager without a check, so nothing may be connected before this
    // return.
    if (!_eventsManager || !_takeEventRewardSignal) {
        View->UpdateState(nullptr);
        return;
    }
    _connections.Add(_eventsManager->EventStateChanged.Add(
        [this](const std::shared_ptr<IGameEvent>& gameEvent) { OnEventStateChanged(gameEvent); }));
    _connections.Add(View->EventButtonClicked.Add([this] { OnEventButtonClicked(); }));
    _connections.Add(_takeEventRewardSignal->Subscribe([this](const std::type_info* type) { RewardTaken(type); }));
    const std::shared_ptr<IGameEvent> gameEvent = ActiveEvent();
    View->InitializeByMediator(_settings->RewardValuePoints, _settings->RewardValueSkins);
    View->UpdateState(gameEvent.get());
    if (!gameEvent || !gameEvent->Active()) return;
    // The cast holds because ActiveEvent returns either null or the very object that GetEvent
    // found as this type.
    auto& cascade = static_cast<CascadingAwardGameEvent&>(*gameEvent);
    View->UpdateIcon(cascade.Resource());
    UpdateEventState(cascade);
    StartTicking(gameEvent);
}

void CascadeProgressViewMediator::OnRemove() { StopRoutine(_tick); }

std::shared_ptr<IGameEvent> CascadeProgressViewMediator::ActiveEvent() const {
    auto* found = _eventsManager->GetEvent<CascadingAwardGameEvent>();
    if (found == nullptr) return nullptr;
    // GetEvent gives a bare pointer, so the list is searched for the shared_ptr that owns the same
    // object. An event missing from the list counts as no event.
    for (const std::shared_ptr<IGameEvent>& gameEvent : _eventsManager->GetAllActualEvents())
        if (gameEvent.get() == static_cast<IGameEvent*>(found)) return gameEvent;
    return nullptr;
}

void CascadeProgressViewMediator::UpdateEventState(CascadingAwardGameEvent& gameEvent) {
    // With the count gone from 3 to 5, a won level shows 3 with force false; without a win, or
    // without scene options, it shows 5 with force true.
    const bool force = _lobbySceneOptions == nullptr || !_lobbySceneOptions->Win;
    const int current = force ? gameEvent.CurrentElementCount() : gameEvent.PrevElementCount();
    View->UpdateStageProgress(current, gameEvent.MaxEementCount(), gameEvent.GetCurrentStageInfo().Awards, force);
}

void CascadeProgressViewMediator::OnEventStateChanged(const std::shared_ptr<IGameEvent>& gameEvent) {
    // A null notice also gives a null cast, so it is dropped together with those of other kinds.
    auto* cascade = dynamic_cast<CascadingAwardGameEvent*>(gameEvent.get());
    if (cascade == nullptr) return;
    // Runs before the Active check so that an event that has just ended still reaches the view.
    // The running tick then ends by its own loop condition.
    View->UpdateState(gameEvent.get());
    if (!gameEvent->Active()) return;
    View->UpdateIcon(cascade->Resource());
    UpdateEventState(*cascade);
    StartTicking(gameEvent);
}

void CascadeProgressViewMediator::RewardTaken(const std::type_info* type) {
    // Compares the type_info objects, not their addresses, which may differ for one type across
    // modules.
    if (type == nullptr || *type != typeid(CascadingAwardGameEvent)) return;
    auto* cascade = _eventsManager->GetEvent<CascadingAwardGameEvent>();
    if (cascade != nullptr && cascade->Active()) UpdateEventState(*cascade);
}

void CascadeProgressViewMediator::OnEventButtonClicked() {
    if (_viewState->AnimatedNow()) return;
    OpenRewardWindow();
}

void CascadeProgressViewMediator::OpenRewardWindow() {
    auto* cascade = _eventsManager->GetEvent<CascadingAwardGameEvent>();
    if (cascade == nullptr) return;
    // The callback may outlive this mediator, so it captures neither this nor a strong reference;
    // once the signal is gone, it does nothing.
    std::weak_ptr<TakeEventRewardSignal> take = _takeEventRewardSignal;
    auto options = EventsRewardWindowHelper::GetEventRewardWindowOptions(*cascade, [take] {
        if (auto signal = take.lock()) signal->Fire(&typeid(CascadingAwardGameEvent));
    });
    if (!options) {
        OpenEventWindow();
        return;
    }
    // These are addresses of the view's own objects, so the view must exist for as long as they
    // are used.
    options->RewardObject = &View->RewardObject();
    options->ProgressObject = &View->ProgressObject();
    options->ResourceCount = cascade->InGameChipCount();
    _pushWindowSignal->Fire(WindowType<EventRewardWindow>(), options);
}

void CascadeProgressViewMediator::OpenEventWindow() {
    _pushWindowSignal->Fire(WindowType<CascadingAwardWindow>(), WindowOptions::Empty());
}

// One timer at a time: a later notice restarts it.
void CascadeProgressViewMediator::StartTicking(std::shared_ptr<IGameEvent> gameEvent) {
    // The old routine must stop before _tick is overwritten, or its handle would be lost and two
    // loops would write the timer.
    StopRoutine(_tick);
    _tick = StartRoutine(TickRoutine(std::move(gameEvent)));
}

// The event is taken by value so that the coroutine owns a share of it across each one-second
// wait.
Engine::Routine CascadeProgressViewMediator::TickRoutine(std::shared_ptr<IGameEvent> gameEvent) {
    while (gameEvent->Active()) {
        View->UpdateTimer(gameEvent->GetRemainingTime());
        co_await Engine::WaitSeconds{1};
    }
}

}  // namespace Tidewell::Events
