#pragma once
// The main iteration's first step: with every goal reached (an empty goal list included) the finish is
// requested; otherwise, once the level is prepared, the bonus accrues and the moves are checked.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class CheckTasksCompletionCommand {
public:
    INJECT(CheckTasksCompletionCommand(Game& game, std::shared_ptr<RequestGameFinishSignal> requestGameFinishSignal,
                                       std::shared_ptr<UpdateNextMoveSignal> updateNextMoveSignal,
                                       std::shared_ptr<AccrueBonusSignal> accrueBonusSignal,
                                       std::shared_ptr<CheckForMovesSignal> checkForMovesSignal))
        : _game(game), _requestGameFinishSignal(std::move(requestGameFinishSignal)),
          _updateNextMoveSignal(std::move(updateNextMoveSignal)), _accrueBonusSignal(std::move(accrueBonusSignal)),
          _checkForMovesSignal(std::move(checkForMovesSignal)) {}

    void Execute();

private:
    Game& _game;
    std::shared_ptr<RequestGameFinishSignal> _requestGameFinishSignal;
    std::shared_ptr<UpdateNextMoveSignal> _updateNextMoveSignal;
    std::shared_ptr<AccrueBonusSignal> _accrueBonusSignal;
    std::shared_ptr<CheckForMovesSignal> _checkForMovesSignal;
};

}  // namespace Tidewell::Game
