#pragma once
// Slows the enemy by Deceleration percent for Duration seconds.
#include "level/Effects/BaseBuf.h"

namespace Tidewell::Game {

class DecelerationBuf : public BaseBuf {
public:
    DecelerationBuf() { Buf = Tidewell::Game::Buf::Deceleration; }

    float Deceleration = 0;  // percent

    Engine::Routine Update(BaseEnemy& enemy) override;
};

}  // namespace Tidewell::Game
