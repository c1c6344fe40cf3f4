#pragma once
// The hero's projectile: it grows in as it leaves, flies at its attack's speed towards the target, follows it
// while it lives and on arrival hands the attack to it (the target's OnAcceptAttack). A projectile whose
// target died in flight flies on to the last position and vanishes there without effect.
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "level/Battle/AttackData.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

namespace Tidewell::Game {

class AttackView : public View {
public:
    using Factory = ViewFactory<AttackView>;

    void Initialize(AttackData data);
    // The target lived at launch and has not died since.
    bool IsAlive = false;

    const AttackData& Data() const { return _data; }

private:
    Engine::Routine Move();
    void Destroy();
    void OnDeath();

    AttackData _data;
    Engine::Vector3 _targetPosition;
    float _deltaDistance = 0.025f;
    Engine::Connection _deathConnection;
};

}  // namespace Tidewell::Game
