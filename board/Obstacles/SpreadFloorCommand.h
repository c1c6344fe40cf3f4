#pragma once
// The spreading floor: one physics step after the request, a cell that still has no floor gets a spread tile,
// which scores and counts for the goals. Two requests for one cell lay one tile.
#include "board/BoardSignals.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class SpreadFloorCommand {
public:
    INJECT(SpreadFloorCommand(GameSettings& settings, IRoutineRunner& routineRunner,
                              std::shared_ptr<AccruePointsSignal> accruePoints,
                              std::shared_ptr<FloorSpawnSignal> floorSpawn,
                              std::shared_ptr<UpdateTasksSignal> updateTasks))
        : _settings(settings), _routineRunner(routineRunner), _accruePoints(std::move(accruePoints)),
          _floorSpawn(std::move(floorSpawn)), _updateTasks(std::move(updateTasks)) {}

    void Execute(const std::shared_ptr<Slot>& slot);

private:
    void Spread(const std::shared_ptr<Slot>& slot);

    GameSettings& _settings;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<AccruePointsSignal> _accruePoints;
    std::shared_ptr<FloorSpawnSignal> _floorSpawn;
    std::shared_ptr<UpdateTasksSignal> _updateTasks;
    CommandLife _life;
};

}  // namespace Tidewell::Game
