#pragma once
// Every frame of a started level: the cells' timed fall locks run down by the frame's scaled time, and when
// one of them ran out in this frame a main iteration is asked for once.
#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class UpdateSlotsLockTimersCommand {
public:
    INJECT(UpdateSlotsLockTimersCommand(Game& game, std::shared_ptr<RequestGameIterationSignal> requestIteration))
        : _game(game), _requestIteration(std::move(requestIteration)) {}

    void Execute();

private:
    Game& _game;
    std::shared_ptr<RequestGameIterationSignal> _requestIteration;
};

}  // namespace Tidewell::Game
