#pragma once
// One lobby visit's record of the won level's reward coins, bound in the lobby's container. Until they land
// on the lobby's own panel every panel opened holds the reward back; afterwards a panel shows the whole total.

namespace Tidewell::Purchasing {

struct LevelRewardFlight {
    bool Landed = false;
};

}  // namespace Tidewell::Purchasing
