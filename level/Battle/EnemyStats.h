#pragma once
// One enemy's stats for one life, worked out by the battle controller from the wave's number.
#include "core/Levels/Level.h"
#include "level/Battle/BaseEntityStats.h"
#include "platform/engine/Vector3.h"

namespace Tidewell::Game {

struct EnemyStats : BaseEntityStats {
    Engine::Vector3 StartPosition;  // world position
    EnemyType Type = EnemyType::BlueShard;
    float EssentionReward = 0;  // essence paid for the kill
};

}  // namespace Tidewell::Game
