#pragma once
// No emitter is free: the level is lost at once, and the board stays busy for the rest of the scene.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class FinishGameInstantlyCommand {
public:
    INJECT(FinishGameInstantlyCommand(Game& game, std::shared_ptr<LoseLevelSignal> loseLevelSignal))
        : _game(game), _loseLevelSignal(std::move(loseLevelSignal)) {}

    void Execute();

private:
    Game& _game;
    std::shared_ptr<LoseLevelSignal> _loseLevelSignal;
};

}  // namespace Tidewell::Game
