#pragma once
// On the level's start (once per visit), after the level's own commands: each active event's start hook; an event that changed is stored. A kind's start hook must be safe to run twice in a level.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "events/IEventsManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ProcessGameStartInEventsCommand {
public:
    INJECT(ProcessGameStartInEventsCommand(Game::Game& game, IEventsManager& eventsManager))
        : _game(game), _eventsManager(eventsManager) {}
    void Execute();

private:
    Game::Game& _game;
    IEventsManager& _eventsManager;
};

}  // namespace Tidewell::Events
