#pragma once
// One enemy of the wave battle. A target joint pulls its body towards the hero, where it stops and strikes
// once per AttackSpeed seconds of real time (so a pause by a window does not stop its blows); it takes the
// hero's shots with their buffs and area effects, dies at zero health, reports the death and waits hidden
// for the battle controller to set it up again for a later wave. Its objects are never destroyed in battle.
// Each life starts afresh: Initialize restores the body's constraints, the joint's force, the strike clock
// and the stun count, and the routines of buffs of an earlier life end at its death. Once the level's
// result is out (the hero rests) it neither moves on nor strikes. Its crits, dodges and effect chances draw
// from the gameplay source, its popups' jitter from the looks source.
// Template settings: _view (the visual), _arsonView, _stunView, _decelerationView (markers), _animator (the
// skeleton, one skin per kind) or _skeleton (the data to make it from on _view); the body, collider and joint
// are found on the node or made from _radius, _mass, _drag, _jointFrequency, _jointDampingRatio and
// _collisionLayer.
#include "core/Audio/IAudioPlayer.h"
#include "core/Random/GameplayRandom.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "level/Battle/AttackData.h"
#include "level/Battle/EnemyStats.h"
#include "level/Effects/BaseBuf.h"
#include "level/Effects/BaseEffect.h"
#include "level/Effects/PopDamageView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Physics {
class Rigidbody2D;
class CircleCollider2D;
class Collider2D;
class TargetJoint2D;
}  // namespace Physics

namespace Tidewell::Game {

class Game;
class PlayerGameController;

class BaseEnemy : public View, public Inject::Injectable<BaseEnemy> {
public:
    using Factory = ViewFactory<BaseEnemy>;

    Engine::Event<const AttackData&> OnAcceptAttack;
    Engine::Event<float> OnAcceptThornsDamage;
    Engine::Event<const EnemyStats&, BaseEnemy&> OnEnemyDie;
    Engine::Event<> OnEnemyDodge;

    // Without a popup factory (a battle with no views) hits and dodges show nothing.
    INJECT_METHOD(Inject::Optional<PopDamageView::Factory> textFactory,
                  Inject::Optional<BaseEffect::Factory> effectsFactory,
                  Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<Tidewell::Game::Game> game,
                  std::shared_ptr<GameplayRandom> random, Inject::Optional<Engine::Resources> resources) {
        _textFactory = std::move(textFactory);
        _effectsFactory = std::move(effectsFactory);
        _audioPlayer = std::move(audioPlayer);
        _game = std::move(game);
        _random = std::move(random);
        _resources = std::move(resources);
    }
    // Without resources: the template then gives the animator itself, or the enemy has none.
    void Construct(std::shared_ptr<PopDamageView::Factory> textFactory,
                   std::shared_ptr<BaseEffect::Factory> effectsFactory,
                   std::shared_ptr<Audio::IAudioPlayer> audioPlayer, std::shared_ptr<Tidewell::Game::Game> game,
                   std::shared_ptr<GameplayRandom> random) {
        Construct(Inject::Optional<PopDamageView::Factory>(std::move(textFactory)),
                  Inject::Optional<BaseEffect::Factory>(std::move(effectsFactory)),
                  Inject::Optional<Audio::IAudioPlayer>(std::move(audioPlayer)),
                  Inject::Optional<Tidewell::Game::Game>(std::move(game)), std::move(random),
                  Inject::Optional<Engine::Resources>());
    }

    // A new life: placed by the battle controller first.
    void Initialize(const EnemyStats& enemyStats, PlayerGameController& player);

    void CheckMove();
    void TryAttack();

    void AcceptAttack(const AttackData& data);
    void AcceptThornsDamage(float value);
    // Below 0 counts as 0: no blow heals.
    void ApplyDamage(float damage);
    void Die();
    bool IsAlive() const { return _isAlive; }
    float GetDistance(Engine::Vector3 targetPosition) const;

    void ApplyBuff(const std::shared_ptr<BaseBuf>& buf);
    void BuffEnd(const std::shared_ptr<BaseBuf>& buf);
    void Stun();
    void EndStun();
    void StartDeceleration(float decelerationPercent);
    void StopDeceleration();

    float Health = 0;

    const EnemyStats& Stats() const { return _stats; }
    bool IsStun() const { return _isStun; }
    bool IsMoving() const { return _isMoving; }
    int StunCounter() const { return _stunCounter; }
    double LastAttackTime() const { return _lastAttackTime; }
    const std::vector<std::shared_ptr<BaseBuf>>& ActiveBuffs() const { return _activeBuffs; }
    Physics::Rigidbody2D* Body() const;
    Physics::Collider2D* Collider() const;
    Physics::TargetJoint2D* Joint() const;
    Skeleton::SkeletonAnimation* Animator() const { return _animator.Get(); }
    Engine::Node* ViewNode() const { return _view.Get(); }

    JSON_FIELDS(_view, _arsonView, _animator, _stunView, _decelerationView, _skeleton, _radius, _mass, _drag,
                _jointFrequency, _jointDampingRatio, _collisionLayer)

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsurePhysics();
    void EnsureAnimator();
    void ShowPopup(const std::string& text);
    void PlayLooping(const std::string& animation);
    void SetMarker(UI::ComponentRef<Engine::Node>& marker, bool shown);
    bool Resting() const;

    std::shared_ptr<PopDamageView::Factory> _textFactory;
    std::shared_ptr<BaseEffect::Factory> _effectsFactory;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Tidewell::Game::Game> _game;
    std::shared_ptr<GameplayRandom> _random;
    std::shared_ptr<Engine::Resources> _resources;

    UI::ComponentRef<Engine::Node> _view;
    UI::ComponentRef<Engine::Node> _arsonView;
    UI::ComponentRef<Skeleton::SkeletonAnimation> _animator;
    UI::ComponentRef<Engine::Node> _stunView;
    UI::ComponentRef<Engine::Node> _decelerationView;
    std::string _skeleton;  // the skeleton data made on _view when the template gives no _animator
    float _radius = 0.25F;
    float _mass = 1;
    float _drag = 2;
    float _jointFrequency = 2;
    float _jointDampingRatio = 1;
    int _collisionLayer = 0;

    Engine::Ref<Physics::Rigidbody2D> _rigitBody;
    Engine::Ref<Physics::TargetJoint2D> _targetJoint2D;
    Engine::Ref<Physics::CircleCollider2D> _collider;

    EnemyStats _stats;
    Engine::Ref<PlayerGameController> _player;
    bool _isAlive = false;
    bool _isMoving = false;
    bool _isStun = false;
    bool _canAttack = false;
    double _lastAttackTime = 0;  // real-time seconds
    int _stunCounter = 0;
    float _speed = 0;  // the joint's pull at normal pace
    std::vector<std::shared_ptr<BaseBuf>> _activeBuffs;
    // This life's subscriptions: its own hit handlers and the end of each applied buff.
    Engine::Connection _acceptAttack;
    Engine::Connection _acceptThorns;
    std::vector<std::pair<std::shared_ptr<BaseBuf>, Engine::Connection>> _buffEnds;
};

}  // namespace Tidewell::Game
