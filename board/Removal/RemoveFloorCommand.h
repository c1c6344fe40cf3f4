#pragma once
// The removal of a floor tile: a tile that accepts the hit scores, leaves its next state at once and goes
// when its view calls back. It is no removal of the move's count and starts no fall.
#include "board/BoardSignals.h"
#include "board/Motion/CommandLife.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class RemoveFloorCommand {
public:
    static constexpr int FLOOR_POINTS = 50;  // whatever the kind of tile

    INJECT(RemoveFloorCommand(std::shared_ptr<NodeRemovedSignal> nodeRemoved,
                              std::shared_ptr<FloorRemovingSignal> floorRemoving,
                              std::shared_ptr<FloorSpawnSignal> floorSpawn,
                              std::shared_ptr<AccruePointsSignal> accruePoints))
        : _nodeRemoved(std::move(nodeRemoved)), _floorRemoving(std::move(floorRemoving)),
          _floorSpawn(std::move(floorSpawn)), _accruePoints(std::move(accruePoints)) {}

    void Execute(const std::shared_ptr<IFloor>& floor, const RemoveElementOptions& options);

private:
    void OnElementRemoved(const std::shared_ptr<IFloor>& floor, const RemoveElementOptions& options);

    std::shared_ptr<NodeRemovedSignal> _nodeRemoved;
    std::shared_ptr<FloorRemovingSignal> _floorRemoving;
    std::shared_ptr<FloorSpawnSignal> _floorSpawn;
    std::shared_ptr<AccruePointsSignal> _accruePoints;
    CommandLife _life;
};

}  // namespace Tidewell::Game
