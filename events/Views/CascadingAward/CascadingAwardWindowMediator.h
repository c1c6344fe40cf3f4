#pragma once
// Fills the cascading award's window from the active event (the look of its resource, the current stage, the
// grand prize of the last stage, the remaining time) and starts the event for the player. Its play button,
// pressed on the region map while nothing animates, fetches the player's level.
#include <memory>

#include "board/GameSignals.h"
#include "core/Meta/MetaGame.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Views/Mediator.h"
#include "core/Views/ViewState.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Views/CascadingAward/CascadingAwardWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class CascadingAwardGameEvent;

class CascadingAwardWindowMediator : public Mediator<CascadingAwardWindow, CascadingAwardWindowMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<ApplicationSettings> settings, std::shared_ptr<ViewState> viewState,
                  std::shared_ptr<Meta::MetaGame> metaGame, std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal,
                  std::shared_ptr<Game::PrefetchLevelDataSignal> prefetchLevelDataSignal) {
        _player = &player;
        _settings = std::move(settings);
        _viewState = std::move(viewState);
        _metaGame = std::move(metaGame);
        _eventsManager = std::move(eventsManager);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
        _prefetchLevelDataSignal = std::move(prefetchLevelDataSignal);
    }

    void TryStartEvent(CascadingAwardGameEvent& gameEvent);
    void OnSubmit();

protected:
    void OnRegister() override;

private:
    Engine::Routine TickRoutine(std::shared_ptr<IGameEvent> gameEvent);

    Player* _player = nullptr;
    std::shared_ptr<ApplicationSettings> _settings;
    std::shared_ptr<ViewState> _viewState;
    std::shared_ptr<Meta::MetaGame> _metaGame;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
    std::shared_ptr<Game::PrefetchLevelDataSignal> _prefetchLevelDataSignal;
};

}  // namespace Tidewell::Events
