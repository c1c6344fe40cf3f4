#pragma once
// The clean-up of one hint showing, and of a tutorial that stops its hints: every hint copy on the board is
// removed as a disappearance, and the tutorial hears that it is done. The hint fall's moves still under way
// are cut short, and only their share of the falling count is taken back.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Hints/HintMoves.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class RemoveHintsCommand {
public:
    INJECT(RemoveHintsCommand(Game& game, HintMoves& moves, std::shared_ptr<RemoveElementSignal> removeElement,
                              std::shared_ptr<HintsRemovingFinishSignal> hintsRemovingFinish))
        : _game(game), _moves(moves), _removeElement(std::move(removeElement)),
          _hintsRemovingFinish(std::move(hintsRemovingFinish)) {}

    void Execute();

private:
    Game& _game;
    HintMoves& _moves;
    std::shared_ptr<RemoveElementSignal> _removeElement;
    std::shared_ptr<HintsRemovingFinishSignal> _hintsRemovingFinish;
};

}  // namespace Tidewell::Game
