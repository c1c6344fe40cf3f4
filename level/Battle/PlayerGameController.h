#pragma once
// The battle's hero. Each frame it regenerates, picks the nearest living enemy, and when that enemy is in
// range and the shot interval has passed it shoots: sometimes three shots (the air book in the battle slot),
// each with its own crit draw and its own load of buffs and area effects from the books. It takes the
// enemies' blows through dodge and armour, dies at zero health, and wears the fire and thorns shields.
// Every chance draws from the gameplay source.
// Once the level's result is out (a result signal fired) it rests: no regeneration, no shots, no blows taken,
// so nothing changes behind the result window.
// Scene settings: _fireShield (the shield's visual), _collider, _line (the range circle), _offset (the
// circle's centre, local), _bulletStartPosition (where projectiles appear), _animation (the skeleton).
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Player/AirBookStats.h"
#include "core/Player/EarthBookStats.h"
#include "core/Player/FireBookStats.h"
#include "core/Player/PlayerController.h"
#include "core/Random/GameplayRandom.h"
#include "level/Battle/AttackData.h"
#include "level/Battle/AttackView.h"
#include "level/Effects/BaseBuf.h"
#include "level/Effects/BaseEffectData.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Vector2.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/JsonCodecs.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class BaseEnemy;

class PlayerGameController : public PlayerController, public Inject::Injectable<PlayerGameController> {
public:
    Engine::Event<> OnDie;
    Engine::Event<> OnDodge;
    Engine::Event<const AttackData&> OnAttackAccept;

    INJECT_METHOD(std::shared_ptr<Tidewell::Game::Game> game, std::shared_ptr<GameplayRandom> random,
                  std::shared_ptr<AttackView::Factory> bulletFactory, Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                  Inject::Optional<CompleteLevelSignal> completeLevelSignal,
                  Inject::Optional<LoseLevelSignal> loseLevelSignal) {
        _game = std::move(game);
        _random = std::move(random);
        _bulletFactory = std::move(bulletFactory);
        _audioPlayer = std::move(audioPlayer);
        if (completeLevelSignal) _onComplete = completeLevelSignal->Subscribe([this] { _resultReported = true; });
        if (loseLevelSignal) _onLose = loseLevelSignal->Subscribe([this] { _resultReported = true; });
    }

    // Once, by the battle controller when the battle starts.
    void Initialize();

    bool IsAlive() const { return _isAlive; }
    const std::vector<Engine::Ref<BaseEnemy>>& GetEnemies() const;

    BaseEnemy* FindNearAliveEnemy() const;
    std::vector<BaseEnemy*> FindNearAliveEnemies(int count) const;
    void Attack(BaseEnemy& target);
    std::vector<std::shared_ptr<BaseBuf>> GenerageAttackBuff(BaseEnemy& target);
    std::vector<std::shared_ptr<BaseEffectData>> GenerageAttackEffects(bool withEarthWawe, float attackDamage,
                                                                       BaseEnemy& target);

    // A blow of an enemy.
    void AcceptAttack(const AttackData& data);
    void Dodge();
    void Die();

    // Collider to collider (negative while they overlap); the enemies measure their reach with it.
    float GetPhysicDistance(const Physics::Collider2D& collider) const;
    void DrawCircle(float radius, float lineWidth);

    // From the hero's position to the enemy's.
    float Distance(const BaseEnemy& enemy) const;
    // The level's result is out: the hero rests, so nothing changes behind the result window.
    bool Resting() const;

    const std::vector<std::shared_ptr<BaseBuf>>& PlayerBuffs() const { return _playerBuffs; }
    Render::LineRenderer* Line() const { return _line.Get(); }
    Skeleton::SkeletonAnimation* Animation() const { return _animation.Get(); }
    // The scene settings, for a hero built by code rather than from the scene's data.
    void SetLine(Render::LineRenderer& line) { _line.Set(&line); }
    void SetCollider(Physics::Collider2D& collider) { _collider.Set(&collider); }
    void SetFireShieldVisual(Engine::Node& visual) { _fireShield.Set(&visual); }
    void SetBulletStartPosition(Engine::Node& start) { _bulletStartPosition.Set(&start); }
    void SetAnimation(Skeleton::SkeletonAnimation& animation) { _animation.Set(&animation); }
    void SetOffset(Render::Vector2 offset) { _offset = offset; }

    JSON_FIELDS(_fireShield, _collider, _line, _offset, _bulletStartPosition, _animation)

protected:
    void Update() override;

private:
    float AttackSpeedModifier() const;

    std::shared_ptr<Tidewell::Game::Game> _game;
    std::shared_ptr<GameplayRandom> _random;
    std::shared_ptr<AttackView::Factory> _bulletFactory;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    FireBookStats* _fireBookStats = nullptr;
    EarthBookStats* _earthBookStats = nullptr;
    AirBookStats* _airBookStats = nullptr;

    UI::ComponentRef<Engine::Node> _fireShield;
    UI::ComponentRef<Physics::Collider2D> _collider;
    UI::ComponentRef<Render::LineRenderer> _line;
    Render::Vector2 _offset;
    UI::ComponentRef<Engine::Node> _bulletStartPosition;
    UI::ComponentRef<Skeleton::SkeletonAnimation> _animation;

    bool _isAlive = false;
    const std::vector<Engine::Ref<BaseEnemy>>* _enemysPool = nullptr;
    double _lastAttackTime = 0;
    std::vector<std::shared_ptr<BaseBuf>> _playerBuffs;
    Engine::Connection _rangeConnection;
    Engine::Connection _onComplete;
    Engine::Connection _onLose;
    bool _resultReported = false;
};

}  // namespace Tidewell::Game
