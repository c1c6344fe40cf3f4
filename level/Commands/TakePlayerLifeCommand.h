#pragma once
// A level costs one life, taken once per scene and saved at once; a day level costs none.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class TakePlayerLifeCommand {
public:
    INJECT(TakePlayerLifeCommand(Game& game, Player& player,
                                 std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal))
        : _game(game), _player(player), _savePlayerProfileSignal(std::move(savePlayerProfileSignal)) {}

    void Execute();

private:
    Game& _game;
    Player& _player;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
};

}  // namespace Tidewell::Game
