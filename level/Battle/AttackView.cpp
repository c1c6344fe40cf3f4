/*
 * Steers a projectile frame by frame and hands over its attack once it is close enough. Initialize
 * notes whether the target lives and starts the Move routine, which ends the view through Destroy.
 * The target's death event only clears IsAlive; Move reads that flag to choose between following
 * and flying on without a hit.
 */
#include "level/Battle/AttackView.h"

#include "level/Battle/BaseEnemy.h"
#include "level/Battle/BattleGeometry.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

#include <cmath>

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<AttackView> registration;
}  // namespace

void AttackView::Initialize(AttackData data) {
    _data = std::move(data);
    BaseEnemy* target = _data.Target.Get();
    IsAlive = target != nullptr && target->IsAlive();
    if (target != nullptr) _deathConnection = target->OnEnemyDie.Add([this](auto&&...) { OnDeath(); });
    StartRoutine(Move());
}

Engine::Routine AttackView::Move() {
    Engine::Node& node = GetNode();
    if (BaseEnemy* target = _data.Target.Get()) _targetPosition = target->GetNode().WorldPosition();
    node.SetLocalScale(Engine::Vector3::One() * 0.3f);
    Tween::Scale(node, 1.0f, 0.3);
    co_await Engine::WaitFrame{};
    BaseEnemy* target = _data.Target.Get();
    float distance = BattleGeometry::Distance(node.WorldPosition(),
                                              target != nullptr ? target->GetNode().WorldPosition() : _targetPosition);
    for (;;) {
        target = _data.Target.Get();
        // The reach is twice the distance closed in the last frame, so a fast shot does not jump
        // over its target: at speed 10 and 0.02 s a frame it closes 0.2, and from 1.1 away it hits
        // at 0.3, within 0.4.
        if (distance <= 2 * _deltaDistance) {
            if (IsAlive && target != nullptr) target->OnAcceptAttack.Raise(_data);
            Destroy();
            co_return;
        }
        // The enemy object may be set up for another life meanwhile; IsAlive stays false, so this
        // shot does not chase it.
        if (IsAlive && target != nullptr) _targetPosition = target->GetNode().WorldPosition();
        const Engine::Vector3 position = node.WorldPosition();
        const float step = static_cast<float>(Engine::Time::DeltaTime()) * _data.Speed;
        node.SetWorldPosition(position + BattleGeometry::Normalized(_targetPosition - position) * step);
        const float next = BattleGeometry::Distance(node.WorldPosition(), _targetPosition);
        _deltaDistance = std::fabs(distance - next);
        distance = next;
        co_await Engine::WaitFrame{};
    }
}

void AttackView::Destroy() {
    // The enemy can outlive the shot, and its event holds a handler with a bare this.
    _deathConnection.Disconnect();
    Engine::Destroy(GetNode());
}

void AttackView::OnDeath() { IsAlive = false; }

}  // namespace Tidewell::Game
