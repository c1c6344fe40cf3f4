#pragma once
// The cascading award's progress plate on the lobby: shown while the event is active, it follows the events
// manager's notices, the rewards taken and a once-a-second timer. After a won level it keeps the count from
// before the level until the event reward window animates it. A click opens the stage's reward window when the
// stage is complete, otherwise the event's window.
#include <memory>

#include "core/Scenes/LobbySceneOptions.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Views/CascadingAward/CascadeProgressView.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class CascadeProgressViewMediator : public Mediator<CascadeProgressView, CascadeProgressViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<ApplicationSettings> settings, std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal, Inject::Optional<IEventsManager> eventsManager,
                  Inject::Optional<TakeEventRewardSignal> takeEventRewardSignal,
                  Inject::Optional<LobbySceneOptions> lobbySceneOptions) {
        _settings = std::move(settings);
        _viewState = std::move(viewState);
        _pushWindowSignal = std::move(pushWindowSignal);
        _eventsManager = std::move(eventsManager);
        _takeEventRewardSignal = std::move(takeEventRewardSignal);
        _lobbySceneOptions = std::move(lobbySceneOptions);
    }

    void UpdateEventState(CascadingAwardGameEvent& gameEvent);
    virtual void OnEventStateChanged(const std::shared_ptr<IGameEvent>& gameEvent);
    void RewardTaken(const std::type_info* type);
    void OnEventButtonClicked();
    void OpenRewardWindow();
    void OpenEventWindow();

protected:
    void OnRegister() override;
    void OnRemove() override;

private:
    // The active event shared with the manager, so a tick never outlives it.
    std::shared_ptr<IGameEvent> ActiveEvent() const;
    void StartTicking(std::shared_ptr<IGameEvent> gameEvent);
    Engine::Routine TickRoutine(std::shared_ptr<IGameEvent> gameEvent);

    std::shared_ptr<ApplicationSettings> _settings;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<TakeEventRewardSignal> _takeEventRewardSignal;
    std::shared_ptr<LobbySceneOptions> _lobbySceneOptions;
    Engine::RoutineHandle _tick;
};

}  // namespace Tidewell::Events
