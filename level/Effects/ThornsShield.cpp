/*
 * Subscribes to the hero's accepted attacks and answers each through an event on the attacker.
 */
#include "level/Effects/ThornsShield.h"

#include "level/Battle/BaseEnemy.h"
#include "level/Battle/PlayerGameController.h"

#include <algorithm>

namespace Tidewell::Game {

void ThornsShield::SetPermanentPlayerUpdate(PlayerGameController& player) {
    _player = Engine::Ref<PlayerGameController>(player);
    _attackConnection = player.OnAttackAccept.Add([this](const AttackData& data) { OnAttackAccept(data); });
}

// Target is here the one who struck, not the one who was hit. A blow of 40 with Damage at 25
// returns 40 * 25 / 100 = 10.
void ThornsShield::OnAttackAccept(const AttackData& data) {
    PlayerGameController* player = _player.Get();
    if (player == nullptr || !player->IsAlive() || player->Resting() || Damage == nullptr) return;
    BaseEnemy* attacker = data.Target.Get();
    if (attacker == nullptr || !attacker->IsAlive()) return;
    // A negative percentage would heal the attacker.
    attacker->OnAcceptThornsDamage.Raise(std::max(data.Damage * Damage->Value / 100, 0.0f));
}

}  // namespace Tidewell::Game
