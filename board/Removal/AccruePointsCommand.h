#pragma once
// Scores points on a cell: counted for the move and the level until the level's result is decided, shown
// always.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>

namespace Tidewell::Game {

class AccruePointsCommand {
public:
    INJECT(AccruePointsCommand(Tidewell::Game::Game& game, std::shared_ptr<PointsAccruedSignal> pointsAccrued))
        : _game(game), _pointsAccrued(std::move(pointsAccrued)) {}

    void Execute(int points, const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color);

private:
    Tidewell::Game::Game& _game;
    std::shared_ptr<PointsAccruedSignal> _pointsAccrued;
};

}  // namespace Tidewell::Game
