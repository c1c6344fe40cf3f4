#pragma once
// Holds the enemy where it stands for Duration seconds, also when it dies meanwhile.
#include "level/Effects/BaseBuf.h"

namespace Tidewell::Game {

class StunBuf : public BaseBuf {
public:
    StunBuf() { Buf = Tidewell::Game::Buf::Stun; }

    Engine::Routine Update(BaseEnemy& enemy) override;
};

}  // namespace Tidewell::Game
