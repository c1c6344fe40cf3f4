#pragma once
// On the level's win, after the win was applied and saved: each active event's win hook; an event that changed is stored, and the profile is saved once when any did.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "events/IEventsManager.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class ProcessLevelCompleteInEventsCommand {
public:
    INJECT(ProcessLevelCompleteInEventsCommand(Game::Game& game, Player& player, IEventsManager& eventsManager,
                                               std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _game(game), _player(player), _eventsManager(eventsManager),
          _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}
    void Execute();

private:
    Game::Game& _game;
    Player& _player;
    IEventsManager& _eventsManager;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Events
