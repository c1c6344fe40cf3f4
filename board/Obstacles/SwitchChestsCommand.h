#pragma once
// The chest step at the end of a move: every chest still on one of the level's chest cells switches between
// open (level 1) and closed (level 2). The step answers one physics step later; the views redraw the chests
// when it does.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class SwitchChestsCommand {
public:
    INJECT(SwitchChestsCommand(Game& game, IRoutineRunner& routineRunner,
                               std::shared_ptr<ChestsSwitchFinishSignal> switchFinish))
        : _game(game), _routineRunner(routineRunner), _switchFinish(std::move(switchFinish)) {}

    void Execute();

private:
    Game& _game;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<ChestsSwitchFinishSignal> _switchFinish;
    CommandLife _life;
};

}  // namespace Tidewell::Game
