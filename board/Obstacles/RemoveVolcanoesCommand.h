#pragma once
// The volcanoes' clearing: once every volcano stands at level 1, all of them leave the board together, as
// disappearances, a tenth of a second after the request; the clearing answers 2 s later.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class RemoveVolcanoesCommand {
public:
    static constexpr float RemoveDelay = 0.1F;  // seconds of game time
    static constexpr float FinishDelay = 2.0F;

    INJECT(RemoveVolcanoesCommand(Game& game, IRoutineRunner& routineRunner,
                                  std::shared_ptr<RemoveElementSignal> removeElement,
                                  std::shared_ptr<VolcanoesRemovingFinishSignal> removingFinish))
        : _game(game), _routineRunner(routineRunner), _removeElement(std::move(removeElement)),
          _removingFinish(std::move(removingFinish)) {}

    void Execute();

    // Every volcano on the board stands at level 1 (also when there is none).
    static bool CheckActiveVolcanoes(const Game& game);

private:
    Engine::Routine RemoveVolcanoRoutine(std::weak_ptr<const char> life);

    Game& _game;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<RemoveElementSignal> _removeElement;
    std::shared_ptr<VolcanoesRemovingFinishSignal> _removingFinish;
    // The routine runs on the shared runner, which outlives the scene; it stops once this command is gone.
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

}  // namespace Tidewell::Game
