#pragma once
// The developer's tap on a cell of the board: a forced knock-on hit on the cell, only while the level is
// being played and no move is under way.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class DebugRemoveElementCommand {
public:
    INJECT(DebugRemoveElementCommand(Tidewell::Game::Game& game, std::shared_ptr<HitSlotSignal> hitSlot))
        : _game(game), _hitSlot(std::move(hitSlot)) {}

    void Execute(Render::Vector2Int position);

private:
    Tidewell::Game::Game& _game;
    std::shared_ptr<HitSlotSignal> _hitSlot;
};

}  // namespace Tidewell::Game
