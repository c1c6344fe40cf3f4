#pragma once
// The player turned the extra moves down: the hold of the out-of-moves check is given back and the level is
// asked to finish.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class RejectMovesBuyingCommand {
public:
    INJECT(RejectMovesBuyingCommand(std::shared_ptr<Game> game,
                                    std::shared_ptr<RequestGameFinishSignal> requestGameFinishSignal))
        : _game(std::move(game)), _requestGameFinishSignal(std::move(requestGameFinishSignal)) {}

    void Execute() {
        _game->Release(true);
        _requestGameFinishSignal->Fire();
    }

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<RequestGameFinishSignal> _requestGameFinishSignal;
};

}  // namespace Tidewell::Game
