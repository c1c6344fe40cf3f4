#pragma once
// The plague step at the end of a move: the storm spreads into one free cell beside it, drawn at random, so
// a cell beside two storm cells is twice as likely. Each spread asks the plague goal for one more. The step
// answers once the new storm is shown, or one physics step later when there was no room.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class SpreadPlagueCommand {
public:
    INJECT(SpreadPlagueCommand(Game& game, IRoutineRunner& routineRunner, GameplayRandom& random,
                               std::shared_ptr<ElementSpawnSignal> elementSpawn,
                               std::shared_ptr<TaskUpdateSignal> taskUpdate,
                               std::shared_ptr<PalgueSpreadingFinishSignal> spreadingFinish))
        : _game(game), _routineRunner(routineRunner), _random(random), _elementSpawn(std::move(elementSpawn)),
          _taskUpdate(std::move(taskUpdate)), _spreadingFinish(std::move(spreadingFinish)) {}

    void Execute();

    // The free cells beside the storm, in board order, a cell once for each storm cell beside it.
    static std::vector<std::shared_ptr<Slot>> Candidates(const SlotMatrix& field);

private:
    Game& _game;
    IRoutineRunner& _routineRunner;
    GameplayRandom& _random;
    std::shared_ptr<ElementSpawnSignal> _elementSpawn;
    std::shared_ptr<TaskUpdateSignal> _taskUpdate;
    std::shared_ptr<PalgueSpreadingFinishSignal> _spreadingFinish;
    CommandLife _life;
};

}  // namespace Tidewell::Game
