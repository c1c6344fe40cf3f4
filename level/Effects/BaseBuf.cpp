/*
 * Supplies the defaults for buff kinds: an Update that ends after one frame, and hooks that do
 * nothing.
 */
#include "level/Effects/BaseBuf.h"

#include <limits>

namespace Tidewell::Game {

Engine::Routine BaseBuf::Update(BaseEnemy& enemy) {
    (void)enemy;
    const std::shared_ptr<BaseBuf> self = shared_from_this();
    co_await Engine::WaitFrame{};
    OnBufEnd.Raise();
}

void BaseBuf::SetPermanentPlayerUpdate(PlayerGameController& player) { (void)player; }

void BaseBuf::SetPermanentEnemyUpdate(BaseEnemy& enemy) { (void)enemy; }

void BaseBuf::ApplyVisyalState(Engine::Node& viewParent) { (void)viewParent; }

// A rate of 4 gives 0.25 s; zero and negative rates return before the division.
double BaseBuf::TickInterval() const {
    if (TickPerSecond <= 0) return std::numeric_limits<double>::infinity();
    return 1.0 / static_cast<double>(TickPerSecond);
}

}  // namespace Tidewell::Game
