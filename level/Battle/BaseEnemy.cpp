/*
 * Carries one enemy through repeated lives, each opened by Initialize and closed by Die. While it
 * lives, Update reads the body's speed first and then tries a strike. Hits come in through the two
 * accept events, which Initialize connects and Die disconnects. AcceptAttack rolls the dodge, adds
 * buffs and effects and passes what armour leaves to ApplyDamage, which calls Die at zero health.
 * The stun count, the buff list and the joint's force start afresh with each life.
 */
#include "level/Battle/BaseEnemy.h"

#include "board/Game.h"
#include "core/Random/LooksRandom.h"
#include "level/Battle/BattleChance.h"
#include "level/Battle/PlayerGameController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BaseEnemy> registration;

// "#0.#": one decimal at most, none when it is 0.
std::string FormatDamage(float damage) {
    std::string text = fmt::format("{:.1f}", damage);
    // 12.0 becomes "12" and 12.5 stays; 0.04 rounds to "0.0" and becomes "0".
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

void BaseEnemy::Awake() {
    EnsurePhysics();
    EnsureAnimator();
}

// An animator from the template wins over _skeleton. If loading fails, _animator stays empty; the
// code that plays animations or sets the skin checks for that, so the enemy still fights, only
// without animation.
void BaseEnemy::EnsureAnimator() {
    if (_animator.Get() != nullptr || _skeleton.empty()) return;
    if (!_resources) {
        Engine::Log::Error("The enemy has no resources to load {0}", _skeleton);
        return;
    }
    Skeleton::SkeletonDataResult data = Skeleton::SkeletonJson::Load(*_resources, _skeleton);
    if (!data) return;  // logged by the reader
    Engine::Node& on = _view.Get() != nullptr ? *_view.Get() : GetNode();
    auto& animator = on.AddComponent<Skeleton::SkeletonAnimation>(data.Data);
    animator.Initialize(true);
    _animator.Set(&animator);
}

// Safe to repeat: Awake and Initialize both call it, and the second call finds what the first one
// made. The template's radius, mass, drag and joint values go only to components made here; those
// already on the node keep their own settings.
void BaseEnemy::EnsurePhysics() {
    Engine::Node& node = GetNode();
    auto* body = node.GetComponent<Physics::Rigidbody2D>();
    if (body == nullptr) {
        body = &node.AddComponent<Physics::Rigidbody2D>(Physics::BodyType::Dynamic);
        body->SetMass(_mass);
        body->SetLinearDrag(_drag);
        body->SetConstraints(Physics::FreezeRotation);
    }
    auto* collider = node.GetComponent<Physics::CircleCollider2D>();
    if (collider == nullptr) {
        collider = &node.AddComponent<Physics::CircleCollider2D>(_radius);
        collider->SetLayer(_collisionLayer);
    }
    auto* joint = node.GetComponent<Physics::TargetJoint2D>();
    if (joint == nullptr) {
        joint = &node.AddComponent<Physics::TargetJoint2D>();
        joint->SetFrequency(_jointFrequency);
        joint->SetDampingRatio(_jointDampingRatio);
    }
    _rigitBody = body;
    _collider = collider;
    _targetJoint2D = joint;
}

Physics::Rigidbody2D* BaseEnemy::Body() const { return _rigitBody.Get(); }
Physics::Collider2D* BaseEnemy::Collider() const { return _collider.Get(); }
Physics::TargetJoint2D* BaseEnemy::Joint() const { return _targetJoint2D.Get(); }

void BaseEnemy::Initialize(const EnemyStats& enemyStats, PlayerGameController& player) {
    EnsurePhysics();
    _stunCounter = 0;
    _isAlive = true;
    _speed = enemyStats.Speed;
    _canAttack = _isStun = false;
    _isMoving = false;
    _stats = enemyStats;
    _player = player;
    Health = enemyStats.Health;
    // A life starts as a new object's does, whatever the previous one left.
    _lastAttackTime = 0;
    if (auto* body = _rigitBody.Get()) {
        body->SetSimulated(true);
        body->SetConstraints(Physics::FreezeRotation);
        body->SetVelocity({0, 0});
    }
    if (auto* joint = _targetJoint2D.Get()) {
        const Engine::Vector3 target = player.GetNode().WorldPosition();
        joint->SetTarget({target.x, target.y});
        // The speed of the stats is used as the joint's greatest force, not as a velocity. The
        // target point is read once, at set-up, so the hero must already stand in place.
        joint->SetMaxForce(_speed);
    }
    SetMarker(_arsonView, false);
    SetMarker(_stunView, false);
    SetMarker(_decelerationView, false);

    // Die disconnects both handlers, so a new life starts with one of each and a hit is not
    // counted twice.
    _acceptAttack = OnAcceptAttack.Add([this](const AttackData& data) { AcceptAttack(data); });
    _acceptThorns = OnAcceptThornsDamage.Add([this](float value) { AcceptThornsDamage(value); });

    _activeBuffs.clear();
    _buffEnds.clear();

    if (auto* animator = _animator.Get()) {
        const char* skin = "red";
        if (enemyStats.Type == EnemyType::BlueShard) skin = "blue";
        if (enemyStats.Type == EnemyType::ShardBoss) skin = "violet";
        animator->SetSkin(skin);
    }
    GetNode().SetLocalScale(enemyStats.Type == EnemyType::ShardBoss ? Engine::Vector3{2, 2, 2}
                                                                    : Engine::Vector3::One());
    if (auto* view = _view.Get()) view->SetActive(true);
    CheckMove();
}

// The hero rests from the level's first result report: so does the field around it.
bool BaseEnemy::Resting() const {
    const PlayerGameController* player = _player.Get();
    return player != nullptr && player->Resting();
}

void BaseEnemy::Update() {
    // A stunned enemy skips the strike as well as the movement check, so its current animation is
    // left alone.
    if (!_isAlive || _isStun) return;
    if (Resting()) {
        // The result is out: nothing more happens on the field.
        if (auto* body = _rigitBody.Get(); body != nullptr && body->IsSimulated()) body->SetSimulated(false);
        return;
    }
    CheckMove();
    TryAttack();
}

void BaseEnemy::CheckMove() {
    float speed = 0;
    if (auto* body = _rigitBody.Get()) {
        const Physics::Vector2 v = body->Velocity();
        speed = std::sqrt(v.x * v.x + v.y * v.y);
    }
    // Small drifts count as standing: a velocity of (0.1, 0.1) has length 0.14 and is rest, while
    // (0.15, 0.15) has 0.21 and is a run.
    _isMoving = speed > 0.2F;
    if (_isMoving) {
        PlayLooping("run");
    } else if (!_canAttack) {
        // _canAttack still holds the previous frame's answer here, as TryAttack runs afterwards.
        // An enemy in range is not sent to idle, which would cut off its strike animation.
        PlayLooping("idle");
    }
}

void BaseEnemy::PlayLooping(const std::string& animation) {
    auto* animator = _animator.Get();
    // Called every frame, so setting the same animation again would keep throwing the loop back to
    // its start.
    if (animator == nullptr || animator->AnimationName() == animation) return;
    animator->State().SetAnimation(0, animation, true);
}

void BaseEnemy::TryAttack() {
    _canAttack = false;
    if (_isMoving) return;
    PlayerGameController* player = _player.Get();
    auto* collider = _collider.Get();
    if (player == nullptr || collider == nullptr) return;
    if (player->GetPhysicDistance(*collider) > _stats.AttackRange) return;
    // Means "standing in range", not "ready to strike": it is set before the clock is checked, so
    // it also holds between two blows.
    _canAttack = true;
    const double now = Engine::Time::RealtimeSinceStartup();
    // With an AttackSpeed of 1.5, a blow at 10.0 s allows the next from 11.5 s. The clock starts a
    // life at 0, so the first blow need not wait once the program has run that long.
    if (now - _lastAttackTime < static_cast<double>(_stats.AttackSpeed)) return;
    const Engine::Vector3 v = GetNode().WorldPosition() - player->GetNode().WorldPosition();
    // An enemy at x = 3 with the hero at x = 1 gives 2, so it strikes to the left; equal x counts
    // as right.
    if (auto* animator = _animator.Get()) animator->State().SetAnimation(0, v.x > 0 ? "attack_L" : "attack_R", false);
    _lastAttackTime = now;
    float damage = _stats.AttackDamage;
    if (BattleChance::Crits(*_random, _stats.CritChance)) damage *= _stats.CritMultipler;
    AttackData data;
    data.Target = this;
    data.Damage = damage;
    player->AcceptAttack(data);
}

void BaseEnemy::AcceptAttack(const AttackData& data) {
    if (!_isAlive) return;
    if (BattleChance::Passes(*_random, _stats.DodgeChance)) {
        OnEnemyDodge.Raise();
        ShowPopup("<color=red>Dodge");
        return;
    }
    // A dodge has returned by now, so it also keeps off buffs and effects. Both come before the
    // damage: a killing blow still leaves its area effects, while Die clears the buffs just added.
    for (const auto& buf : data.Buffs)
        if (buf) ApplyBuff(buf);
    for (const auto& effect : data.Effects) {
        // The chance is rolled before the factory is looked at, so a battle without views makes
        // the same rolls from the gameplay source.
        if (!effect || !BattleChance::Passes(*_random, effect->ExecuteChance)) continue;
        if (!_effectsFactory) continue;
        if (BaseEffect* made = _effectsFactory->Create(effect))
            made->GetNode().SetWorldPosition(GetNode().WorldPosition());
    }
    // Armour above the blow stops it; it never heals.
    ApplyDamage(std::max(data.Damage - _stats.Armor, 0.0F));
}

// Takes no armour off; AcceptAttack has done that. Health is clamped, so the comparison with 0 is
// exact: 5 health less 7 damage gives 0, not -2. The _isAlive test keeps a second blow from
// running Die again.
void BaseEnemy::ApplyDamage(float damage) {
    damage = std::max(damage, 0.0F);
    Health = std::max(0.0F, Health - damage);
    if (damage > 0) ShowPopup("<color=red>-" + FormatDamage(damage));
    if (Health == 0 && _isAlive) Die();
}

// Thorns cannot be dodged and show no popup, but armour counts: a value of 4 against armour 1
// takes 3 health.
void BaseEnemy::AcceptThornsDamage(float value) {
    if (!_isAlive) return;
    Health = std::max(0.0F, Health - std::max(value - _stats.Armor, 0.0F));
    if (Health == 0 && _isAlive) Die();
}

void BaseEnemy::ShowPopup(const std::string& text) {
    if (!_textFactory) return;
    // Looks: a battle without popups draws the same from the gameplay source.
    LooksRandom& looks = LooksRandom::Shared();
    const float dx = looks.Range(-0.2F, 0.2F);
    const float dy = looks.Range(-0.2F, 0.2F);
    PopDamageView& popup = _textFactory->Create();
    popup.GetNode().SetWorldPosition(GetNode().WorldPosition() + Engine::Vector3{dx, dy, 0});
    popup.Initialize(text);
}

void BaseEnemy::Die() {
    // Cleared first, so that a hit raised by a listener during the death is refused.
    _isAlive = false;
    SetMarker(_arsonView, false);
    _acceptAttack.Disconnect();
    _acceptThorns.Disconnect();
    if (auto* view = _view.Get()) view->SetActive(false);
    // This life's buffs end with it, so none of them reaches the next life.
    StopAllRoutines();
    Tween::KillTweensOf(GetNode());
    _buffEnds.clear();
    _activeBuffs.clear();
    _stunCounter = 0;
    _isStun = false;
    if (auto* body = _rigitBody.Get()) body->SetSimulated(false);
    // A copy, because a listener may call Initialize for the next life, which overwrites _stats
    // while other listeners still read the reference.
    const EnemyStats stats = _stats;
    OnEnemyDie.Raise(stats, *this);
    SetMarker(_stunView, false);
    SetMarker(_decelerationView, false);
    if (_audioPlayer) _audioPlayer->Play("Shard_death", false, false);
}

float BaseEnemy::GetDistance(Engine::Vector3 targetPosition) const {
    const Engine::Vector3 d = GetNode().WorldPosition() - targetPosition;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void BaseEnemy::ApplyBuff(const std::shared_ptr<BaseBuf>& buf) {
    // A buff without a duration gets no routine and acts only through its permanent update.
    if (buf->Duration > 0) StartRoutine(buf->Update(*this));
    buf->SetPermanentEnemyUpdate(*this);
    _activeBuffs.push_back(buf);
    // The handler is stored in the buff's own event; a shared pointer in it would make the buff
    // own itself and never be freed.
    std::weak_ptr<BaseBuf> weak = buf;
    _buffEnds.emplace_back(buf, buf->OnBufEnd.Add([this, weak] {
        if (auto ended = weak.lock()) BuffEnd(ended);
    }));
    if (buf->Buf == Buf::Arson) SetMarker(_arsonView, true);
}

void BaseEnemy::BuffEnd(const std::shared_ptr<BaseBuf>& buf) {
    auto it = std::find(_activeBuffs.begin(), _activeBuffs.end(), buf);
    if (it != _activeBuffs.end()) _activeBuffs.erase(it);
    if (buf->Buf == Buf::Arson) {
        // Checked after the erase: with two arson buffs, the first to end leaves the marker on and
        // the second hides it.
        const bool burning = std::any_of(_activeBuffs.begin(), _activeBuffs.end(),
                                         [](const auto& active) { return active->Buf == Buf::Arson; });
        if (!burning) SetMarker(_arsonView, false);
    }
}

// Stuns overlap by count: two Stun calls need two EndStun calls, and only the first freezes the
// body. Each Stun must be matched by one EndStun within the same life.
void BaseEnemy::Stun() {
    if (_stunCounter == 0) {
        _isStun = true;
        SetMarker(_stunView, true);
        if (auto* body = _rigitBody.Get()) {
            body->SetConstraints(Physics::FreezeAll);
            body->SetVelocity({0, 0});
        }
    }
    ++_stunCounter;
}

void BaseEnemy::EndStun() {
    --_stunCounter;
    if (_stunCounter <= 0) {
        if (auto* body = _rigitBody.Get()) body->SetConstraints(Physics::FreezeRotation);
        _isStun = false;
        SetMarker(_stunView, false);
    }
}

// Reckoned from the normal force, so slowdowns replace one another rather than multiply: 30 gives
// 0.7 of _speed, and a following 50 gives 0.5, not 0.35. Above 100 the pull is 0; below 0 it is
// the normal one.
void BaseEnemy::StartDeceleration(float decelerationPercent) {
    if (auto* joint = _targetJoint2D.Get())
        joint->SetMaxForce(std::max(0.0F, std::min(1.0F, (100 - decelerationPercent) / 100)) * _speed);
    SetMarker(_decelerationView, true);
}

// Restores the full pull at once, however many slowdowns were started.
void BaseEnemy::StopDeceleration() {
    if (auto* joint = _targetJoint2D.Get()) joint->SetMaxForce(_speed);
    SetMarker(_decelerationView, false);
}

// A template may leave out any marker.
void BaseEnemy::SetMarker(UI::ComponentRef<Engine::Node>& marker, bool shown) {
    if (Engine::Node* node = marker.Get()) node->SetActive(shown);
}

void BaseEnemy::OnDestroy() {
    // The handlers hold a bare this, and buffs are shared and may outlive the enemy.
    _acceptAttack.Disconnect();
    _acceptThorns.Disconnect();
    _buffEnds.clear();
}

}  // namespace Tidewell::Game
