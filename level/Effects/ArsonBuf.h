#pragma once
// Burning: HpDelta per tick through the enemy's ApplyDamage, up to and including the first tick after
// Duration seconds. The first death among the enemies it burns ends it for all of them.
#include "level/Effects/BaseBuf.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

#include <utility>
#include <vector>

namespace Tidewell::Game {

class ArsonBuf : public BaseBuf {
public:
    ArsonBuf() { Buf = Tidewell::Game::Buf::Arson; }

    Engine::Routine Update(BaseEnemy& enemy) override;

private:
    void OnEnemyDie();

    Engine::Ref<BaseEnemy> _enemy;  // the enemy it burns last
    bool _isComplete = false;
    // One death subscription per enemy it burns.
    std::vector<std::pair<Engine::Ref<BaseEnemy>, Engine::Connection>> _deathConnections;
};

}  // namespace Tidewell::Game
