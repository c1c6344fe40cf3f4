#pragma once
// The fire book's shield: while the hero lives, every TickPerSecond it burns each living enemy within Range
// of the hero for HpDelta, whether the hero targets it or not. HpDelta is copied when the battle starts.
#include "level/Effects/BaseBuf.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Tidewell::Game {

class FireShield : public BaseBuf {
public:
    FireShield() {
        Buf = Tidewell::Game::Buf::FireShield;
        Type = SpellType::PlayerBufPermanent;
    }

    float Range = 0;

    void SetPermanentPlayerUpdate(PlayerGameController& player) override;

private:
    Engine::Routine ShieldLoop();

    const std::vector<Engine::Ref<BaseEnemy>>* _enemies = nullptr;  // the battle's enemy list
    Engine::Ref<PlayerGameController> _player;
};

}  // namespace Tidewell::Game
