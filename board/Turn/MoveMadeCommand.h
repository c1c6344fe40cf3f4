#pragma once
// The launched piece has landed: the move's counters and flags start afresh, one interface lock is taken for
// the whole move (the praise at its end gives it back), and the board falls.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class MoveMadeCommand {
public:
    INJECT(MoveMadeCommand(Game& game, std::shared_ptr<FallFieldSignal> fallField))
        : _game(game), _fallField(std::move(fallField)) {}

    void Execute(const SlotPtr& landing);

private:
    Game& _game;
    std::shared_ptr<FallFieldSignal> _fallField;
};

}  // namespace Tidewell::Game
