#pragma once
// The board's finish, once per scene: the finishing animation is announced (won when every goal is reached)
// and holds the board busy until the field view calls back, which asks for the main iteration that decides the
// level.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class RequestGameFinishCommand {
public:
    INJECT(RequestGameFinishCommand(std::shared_ptr<Game> game,
                                    std::shared_ptr<GameFinishingSignal> gameFinishingSignal,
                                    std::shared_ptr<RequestGameIterationSignal> requestGameIterationSignal))
        : _game(std::move(game)), _gameFinishingSignal(std::move(gameFinishingSignal)),
          _requestGameIterationSignal(std::move(requestGameIterationSignal)) {}

    void Execute();

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<GameFinishingSignal> _gameFinishingSignal;
    std::shared_ptr<RequestGameIterationSignal> _requestGameIterationSignal;
};

}  // namespace Tidewell::Game
