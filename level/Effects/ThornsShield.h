#pragma once
// The earth book's shield: each blow that reaches the living hero is answered on its living attacker with
// Damage percent of the blow (before the hero's armour). Damage is the book's stat itself, so upgrades
// count at once.
#include "core/Player/StatFloatProperty.h"
#include "level/Battle/AttackData.h"
#include "level/Effects/BaseBuf.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"

namespace Tidewell::Game {

class ThornsShield : public BaseBuf {
public:
    ThornsShield() {
        Buf = Tidewell::Game::Buf::Thorns;
        Type = SpellType::PlayerBufPermanent;
    }

    const StatFloatProperty* Damage = nullptr;  // percent; the earth book's Thorns

    void SetPermanentPlayerUpdate(PlayerGameController& player) override;

private:
    void OnAttackAccept(const AttackData& data);

    Engine::Ref<PlayerGameController> _player;
    Engine::Connection _attackConnection;
};

}  // namespace Tidewell::Game
