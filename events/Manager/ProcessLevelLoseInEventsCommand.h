#pragma once
// On the level's loss, after the level's own commands: each active event's loss hook; an event that changed is stored.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "events/IEventsManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ProcessLevelLoseInEventsCommand {
public:
    INJECT(ProcessLevelLoseInEventsCommand(Game::Game& game, IEventsManager& eventsManager))
        : _game(game), _eventsManager(eventsManager) {}
    void Execute();

private:
    Game::Game& _game;
    IEventsManager& _eventsManager;
};

}  // namespace Tidewell::Events
