#pragma once
// On each game tick: the main iteration, when one was asked for.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class MainIterationCommand {
public:
    INJECT(MainIterationCommand(Game& game, std::shared_ptr<MainIterationSignal> mainIterationSignal))
        : _game(game), _mainIterationSignal(std::move(mainIterationSignal)) {}

    void Execute() {
        if (!_game.MainIterationRequested) return;
        _game.MainIterationRequested = false;
        _mainIterationSignal->Fire();
    }

private:
    Game& _game;
    std::shared_ptr<MainIterationSignal> _mainIterationSignal;
};

}  // namespace Tidewell::Game
