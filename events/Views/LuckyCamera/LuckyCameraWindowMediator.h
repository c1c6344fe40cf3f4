#pragma once
// The lucky camera's window mediator: shows the active camera's stage and counts its time down once a
// second; opening the window starts the camera once. Play asks for the player's level, as the lobby's play
// button does, and leaves the window open.
#include <memory>

#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Views/LuckyCamera/LuckyCameraWindow.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class LuckyCameraWindowMediator : public Mediator<LuckyCameraWindow, LuckyCameraWindowMediator> {
public:
    INJECT_METHOD(Player& player, std::shared_ptr<IEventsManager> eventsManager,
                  std::shared_ptr<TryStartRunnableEventSignal> tryStartRunnableEventSignal,
                  std::shared_ptr<Game::PrefetchLevelDataSignal> prefetchLevelDataSignal) {
        _player = &player;
        _eventsManager = std::move(eventsManager);
        _tryStartRunnableEventSignal = std::move(tryStartRunnableEventSignal);
        _prefetchLevelDataSignal = std::move(prefetchLevelDataSignal);
    }

    void TryStartEvent();
    void OnPlayButtonClicked();

protected:
    void OnRegister() override;

private:
    // The active camera, shared with the manager so a tick never outlives it.
    std::shared_ptr<IGameEvent> ActiveEvent() const;
    Engine::Routine TickRoutine(std::shared_ptr<IGameEvent> gameEvent);

    Player* _player = nullptr;
    std::shared_ptr<IEventsManager> _eventsManager;
    std::shared_ptr<TryStartRunnableEventSignal> _tryStartRunnableEventSignal;
    std::shared_ptr<Game::PrefetchLevelDataSignal> _prefetchLevelDataSignal;
};

}  // namespace Tidewell::Events
