#pragma once
// Throws the enemy back along Direction over Duration seconds (in-out sine), stunned meanwhile.
#include "level/Effects/BaseBuf.h"
#include "platform/engine/Vector3.h"

namespace Tidewell::Game {

class AirHitBuf : public BaseBuf {
public:
    AirHitBuf() { Buf = Tidewell::Game::Buf::AirHit; }

    Engine::Vector3 Direction;

    Engine::Routine Update(BaseEnemy& enemy) override;
};

}  // namespace Tidewell::Game
