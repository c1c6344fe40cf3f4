#pragma once
// The iceberg step at the end of a move: each of the level's iceberg cells that is empty gets a new iceberg.
// The step answers one physics step later, without waiting for the icebergs to be shown.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class SpawnIcebergsCommand {
public:
    INJECT(SpawnIcebergsCommand(Game& game, IRoutineRunner& routineRunner,
                                std::shared_ptr<ElementSpawnSignal> elementSpawn,
                                std::shared_ptr<IcebergSpawnFinishSignal> spawnFinish))
        : _game(game), _routineRunner(routineRunner), _elementSpawn(std::move(elementSpawn)),
          _spawnFinish(std::move(spawnFinish)) {}

    void Execute();

private:
    Game& _game;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<ElementSpawnSignal> _elementSpawn;
    std::shared_ptr<IcebergSpawnFinishSignal> _spawnFinish;
    CommandLife _life;
};

}  // namespace Tidewell::Game
