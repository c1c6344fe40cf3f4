#pragma once
// Switches the auto-play bot on for the scene, in the given mode: the board then plays four times as fast,
// and a main iteration follows on the next frame so the first move comes without a touch.
#include <memory>

#include "board/BotMode.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class ActivateBotCommand {
public:
    static constexpr double BotTimeScale = 4;

    INJECT(ActivateBotCommand(Game& game, std::shared_ptr<RequestGameIterationSignal> requestGameIterationSignal))
        : _game(game), _requestGameIterationSignal(std::move(requestGameIterationSignal)) {}

    void Execute(BotMode mode);

private:
    Game& _game;
    std::shared_ptr<RequestGameIterationSignal> _requestGameIterationSignal;
};

}  // namespace Tidewell::Game
