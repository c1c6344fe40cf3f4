#pragma once
// The move has settled: unless the level's result is decided, the praise comes, and its end (the field
// view's) gives back the move's interface lock and asks for a main iteration. A decided level keeps the lock.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class MoveFinishCommand {
public:
    INJECT(MoveFinishCommand(Game& game, std::shared_ptr<ShowHypeMessageSignal> showHypeMessage))
        : _game(game), _showHypeMessage(std::move(showHypeMessage)) {}

    void Execute() {
        if (!_game.Finished) _showHypeMessage->Fire();
    }

private:
    Game& _game;
    std::shared_ptr<ShowHypeMessageSignal> _showHypeMessage;
};

}  // namespace Tidewell::Game
