/*
 * Plays the hero's side of the battle: it regenerates, shoots the nearest enemy and takes blows.
 * Initialize connects the hero to the game's enemy pool and spell books and must run before any
 * attack, which reads those books. Update then picks targets and times the shots, and Attack packs
 * damage, buffs and effects into a bullet that carries them to its target. Blows come in through
 * AcceptAttack, which lowers the health shared through the game object and raises OnDie when it
 * reaches zero.
 */
#include "level/Battle/PlayerGameController.h"

#include "board/Game.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/BattleChance.h"
#include "level/Battle/BattleGeometry.h"
#include "level/Effects/AirHitBuf.h"
#include "level/Effects/ArsonBuf.h"
#include "level/Effects/DecelerationBuf.h"
#include "level/Effects/EarthWave.h"
#include "level/Effects/FireExplostion.h"
#include "level/Effects/FireShield.h"
#include "level/Effects/StunBuf.h"
#include "level/Effects/ThornsShield.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/physics/World.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<PlayerGameController> registration;

constexpr float CircleWidth = 0.02f;

}  // namespace

void PlayerGameController::Initialize() {
    _enemysPool = &_game->EnemiesPool;
    _isAlive = true;
    _playerStats = _game->BattlePlayerStats;
    if (_game->EquipPlayerStats) _equipStats = *_game->EquipPlayerStats;
    // The books are held by address, so a change to them during the battle applies from the next
    // shot.
    _fireBookStats = &_game->BattleFireBookStats;
    _earthBookStats = &_game->BattleEarthBookStats;
    _airBookStats = &_game->BattleAirBookStats;

    // The circle shows the battle range without equipment, redrawn on every upgrade.
    DrawCircle(_game->BattlePlayerStats.AttackRange.Value, CircleWidth);
    _rangeConnection = _game->BattlePlayerStats.AttackRangeUpgrade.Add(
        [this] { DrawCircle(_game->BattlePlayerStats.AttackRange.Value, CircleWidth); });

    if (Skeleton::SkeletonAnimation* animation = _animation.Get()) animation->State().SetAnimation(0, "idle", true);

    auto fireShield = std::make_shared<FireShield>();
    fireShield->TickPerSecond = _fireBookStats->FireShieldTickPerSecond;
    // The fire shield is given its values as they stand now, while the thorns shield below gets
    // the address of its stat and can follow later changes.
    fireShield->HpDelta = _fireBookStats->FireShieldtValue.Value;
    fireShield->Range = _fireBookStats->FireShieldRadius;
    auto thornsShield = std::make_shared<ThornsShield>();
    thornsShield->Damage = &_earthBookStats->Thorns;

    if (Engine::Node* visual = _fireShield.Get()) visual->SetActive(_fireBookStats->IsActive);
    // Only the shield of an active book is kept and attached to the hero; the other is dropped
    // when this method returns.
    if (_fireBookStats->IsActive) {
        _playerBuffs.push_back(fireShield);
        fireShield->SetPermanentPlayerUpdate(*this);
    }
    if (_earthBookStats->IsActive) {
        _playerBuffs.push_back(thornsShield);
        thornsShield->SetPermanentPlayerUpdate(*this);
    }
}

const std::vector<Engine::Ref<BaseEnemy>>& PlayerGameController::GetEnemies() const {
    // Callers can loop over the result before Initialize has set the pool. The list is static so
    // that the returned reference stays valid.
    static const std::vector<Engine::Ref<BaseEnemy>> none;
    return _enemysPool != nullptr ? *_enemysPool : none;
}

float PlayerGameController::Distance(const BaseEnemy& enemy) const {
    return BattleGeometry::Distance(GetNode().WorldPosition(), enemy.GetNode().WorldPosition());
}

// Not Game::Finished: the board sets it at its first iteration in a level without goals, long before a result.
bool PlayerGameController::Resting() const { return _resultReported || _game == nullptr; }

float PlayerGameController::AttackSpeedModifier() const {
    return _airBookStats != nullptr && _airBookStats->IsActive ? _airBookStats->AttackSpeedModifler.Value : 1.0f;
}

void PlayerGameController::Update() {
    if (!_isAlive || Resting()) return;
    Game& game = *_game;
    // Regeneration is per second, scaled by the frame time and capped at full health. It comes
    // before the target search so the hero also heals with no enemy on the field.
    game.CurrentHealth =
        std::min(game.CurrentHealth + game.SummaryHpRegen() * static_cast<float>(Engine::Time::DeltaTime()),
                 game.SummaryHealth());

    BaseEnemy* target = FindNearAliveEnemy();
    if (target == nullptr) return;
    // This reach includes the equipment's, unlike the one used for the triple shot.
    if (!(Distance(*target) < game.SummaryAttackRange())) return;
    const double now = Engine::Time::TimeSinceStart();
    // The attack speed is in shots per second: 2 with a modifier of 1.5 gives one shot every third
    // of a second.
    const double interval = 1.0 / (static_cast<double>(game.SummaryAttackSpeed()) * AttackSpeedModifier());
    if (!(now - _lastAttackTime > interval)) return;

    // The chance is drawn before the book is checked, so each volley uses this draw whether or not
    // the book is active. Moving it behind the checks would shift every later draw of a seeded
    // battle.
    const bool triple = BattleChance::Passes(*_random, _airBookStats->TripleShootChance.Value);
    if (triple && _airBookStats->IsActive && _airBookStats->InBattleSlot) {
        // Fewer than three may come back, and each bullet gets its own critical draw and buffs.
        for (BaseEnemy* enemy : FindNearAliveEnemies(3)) Attack(*enemy);
    } else {
        Attack(*target);
    }
    // Set once per volley, so three bullets cost the same wait as one.
    _lastAttackTime = now;
}

// One pass over the pool, skipping empty and dead entries. At equal distance the earlier entry
// wins, and null means nobody is left alive.
BaseEnemy* PlayerGameController::FindNearAliveEnemy() const {
    BaseEnemy* nearest = nullptr;
    float nearestDistance = 0;
    for (const Engine::Ref<BaseEnemy>& ref : GetEnemies()) {
        BaseEnemy* enemy = ref.Get();
        if (enemy == nullptr || !enemy->IsAlive()) continue;
        const float distance = Distance(*enemy);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<BaseEnemy*> PlayerGameController::FindNearAliveEnemies(int count) const {
    std::vector<std::pair<float, BaseEnemy*>> sorted;
    for (const Engine::Ref<BaseEnemy>& ref : GetEnemies()) {
        if (BaseEnemy* enemy = ref.Get()) sorted.emplace_back(Distance(*enemy), enemy);
    }
    // The stable sort keeps pool order between equal distances, so a seeded battle picks the same
    // targets.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The triple shot reaches as far as the battle range, without the equipment's.
    const float range = _game != nullptr ? _game->BattlePlayerStats.AttackRange.Value : 0.0f;
    std::vector<BaseEnemy*> found;
    for (const auto& [distance, enemy] : sorted) {
        if (static_cast<int>(found.size()) >= count) break;
        // Dead enemies stay in the sorted list but take none of the places, so the next living one
        // moves up.
        if (enemy->IsAlive() && distance < range) found.push_back(enemy);
    }
    return found;
}

void PlayerGameController::Attack(BaseEnemy& target) {
    Game& game = *_game;
    if (Skeleton::SkeletonAnimation* animation = _animation.Get()) {
        // The attack plays once on track 1, leaving the looping idle on track 0 running.
        std::shared_ptr<Skeleton::TrackEntry> entry = animation->State().SetAnimation(1, "attack", false);
        if (entry) {
            entry->SetTrackTime(0.5f);
            // The animation speeds up with the same product that sets the firing interval, so the
            // two stay in step.
            entry->SetTimeScale(game.SummaryAttackSpeed() * AttackSpeedModifier());
        }
    }
    if (_audioPlayer) _audioPlayer->Play("Attack", false, false);

    float damage = game.SummaryDamage();
    // This draw comes before those for the buffs and effects, and seeded battles depend on that
    // order.
    if (BattleChance::Crits(*_random, game.SummaryCritChance())) damage *= game.SummaryCritMultipler();

    AttackView& bullet = _bulletFactory->Create();
    Engine::Node* start = _bulletStartPosition.Get();
    // Without a muzzle object the bullet starts at the hero's own position.
    bullet.GetNode().SetWorldPosition(start != nullptr ? start->WorldPosition() : GetNode().WorldPosition());

    AttackData data;
    data.Damage = damage;
    data.Target = Engine::Ref<BaseEnemy>(target);
    data.Speed = game.BattlePlayerStats.BulletSpeed;
    data.Buffs = GenerageAttackBuff(target);
    // The damage passed on already includes a critical hit, so the earth wave's share grows with
    // it.
    data.Effects = GenerageAttackEffects(true, damage, target);
    bullet.Initialize(std::move(data));
}

// Builds new buffs on each call, so no two bullets share one. Arson needs the fire book in the
// battle slot, while stun and deceleration need only an active earth book.
std::vector<std::shared_ptr<BaseBuf>> PlayerGameController::GenerageAttackBuff(BaseEnemy& target) {
    std::vector<std::shared_ptr<BaseBuf>> buffs;
    if (_fireBookStats->IsActive && _fireBookStats->InBattleSlot) {
        auto arson = std::make_shared<ArsonBuf>();
        arson->Duration = 3;
        arson->HpDelta = _fireBookStats->Arson.Value;
        arson->TickPerSecond = _fireBookStats->ArsonTickPerSecond;
        buffs.push_back(arson);
    }
    if (_earthBookStats->IsActive) {
        auto stun = std::make_shared<StunBuf>();
        stun->Duration = _earthBookStats->StunTime.Value;
        buffs.push_back(stun);
        auto deceleration = std::make_shared<DecelerationBuf>();
        deceleration->Duration = 1;
        deceleration->Deceleration = _earthBookStats->Deceleration.Value;
        buffs.push_back(deceleration);
    }
    // Here an inactive book skips the draw altogether, unlike the triple shot's check in Update.
    if (_airBookStats->IsActive && BattleChance::Passes(*_random, _airBookStats->AirHitChance.Value)) {
        auto airHit = std::make_shared<AirHitBuf>();
        // The unit vector points from the hero to the enemy, so the power alone sets the length of
        // the push. An enemy exactly on the hero's position gets a zero push.
        airHit->Direction = BattleGeometry::Normalized(target.GetNode().WorldPosition() - GetNode().WorldPosition()) *
                            _airBookStats->AirHitPower.Value;
        airHit->Duration = 0.3f;
        buffs.push_back(airHit);
    }
    for (const auto& buf : buffs) buf->Type = SpellType::ModAttack;
    return buffs;
}

// The flag stops the recursion: the bullet's call passes true and may build a wave, whose own
// effects are built with false. The wave can therefore carry an explosion but never another wave.
std::vector<std::shared_ptr<BaseEffectData>> PlayerGameController::GenerageAttackEffects(bool withEarthWawe,
                                                                                         float attackDamage,
                                                                                         BaseEnemy& target) {
    std::vector<std::shared_ptr<BaseEffectData>> effects;
    if (withEarthWawe && _earthBookStats->IsActive && _earthBookStats->InBattleSlot) {
        auto wawe = std::make_shared<EarthWave>();
        wawe->Target = Engine::Ref<BaseEnemy>(target);
        wawe->Range = _earthBookStats->WaweRange;
        // A coefficient of 30 on a blow of 20 gives the wave 6 damage.
        wawe->Damage = _earthBookStats->WaweDamageKoeff.Value / 100 * attackDamage;
        wawe->AdditiveEffects = GenerageAttackEffects(false, attackDamage, target);
        // The wave's buffs are generated separately with an air hit draw of their own, so wave and
        // bullet can differ in that buff.
        wawe->AdditiveBuffs = GenerageAttackBuff(target);
        effects.push_back(wawe);
    }
    if (_fireBookStats->IsActive) {
        auto explosion = std::make_shared<FireExplostion>();
        // The chance is only handed over; nothing is drawn for the explosion here.
        explosion->ExecuteChance = _fireBookStats->ExplosinChance.Value;
        explosion->Power = _fireBookStats->ExplosinPower.Value;
        explosion->Range = _fireBookStats->ExplosinRange.Value;
        effects.push_back(explosion);
    }
    return effects;
}

void PlayerGameController::AcceptAttack(const AttackData& data) {
    // Behind the result window nothing changes.
    if (Resting()) return;
    Game& game = *_game;
    // A dodged blow ends here, so it costs no health and OnAttackAccept is not raised.
    if (BattleChance::Passes(*_random, game.SummaryDodgeChance())) {
        Dodge();
        return;
    }
    const float armor = game.SummaryArmor();
    // Armour 10 with a bonus of 20 percent blocks 12, so a blow of 15 costs 3 health.
    const float blocked = armor + game.BattleEarthBookStats.ArmorPercentage.Value / 100 * armor;
    // Armour above the blow, or a negative blow, never heals.
    const float loss = std::max(data.Damage - blocked, 0.0f);
    game.CurrentHealth = std::max(0.0f, game.CurrentHealth - loss);
    // The floor of 0 above makes the exact comparison reliable, and the alive check keeps later
    // blows from killing the hero twice.
    if (game.CurrentHealth == 0 && _isAlive) Die();
    // Raised after the health change and a possible death, with the blow as it came in, before
    // armour.
    OnAttackAccept.Raise(data);
}

void PlayerGameController::Dodge() { OnDodge.Raise(); }

void PlayerGameController::Die() {
    // Cleared before the signal, so a blow delivered by one of its listeners cannot raise OnDie
    // again.
    _isAlive = false;
    OnDie.Raise();
}

float PlayerGameController::GetPhysicDistance(const Physics::Collider2D& collider) const {
    const Physics::Collider2D* own = _collider.Get();
    if (own == nullptr) {
        // Without a collider of its own the hero is a point: the distance to the other shape's centre.
        return BattleGeometry::Distance(GetNode().WorldPosition(), collider.GetNode().WorldPosition());
    }
    const Physics::ColliderDistance distance = Physics::World::For(GetNode().GetScene()).Distance(*own, collider);
    // An invalid measurement counts as infinitely far, so it never passes for being within a
    // finite reach.
    return distance.isValid ? distance.distance : std::numeric_limits<float>::infinity();
}

void PlayerGameController::DrawCircle(float radius, float lineWidth) {
    Render::LineRenderer* line = _line.Get();
    if (line == nullptr) return;
    std::vector<Render::Vector2> points;
    points.reserve(361);
    // Step 360 repeats the point of step 0 to close the ring. With sine on x the line starts at
    // the top and runs clockwise: step 90 lies at (radius, 0) before the offset.
    for (int i = 0; i <= 360; ++i) {
        const double angle = i * std::numbers::pi / 180;
        points.push_back({static_cast<float>(std::sin(angle)) * radius + _offset.x,
                          static_cast<float>(std::cos(angle)) * radius + _offset.y});
    }
    // The points are relative to the line's own object, so the circle moves along with it.
    line->SetUseWorldSpace(false);
    line->SetWidth(lineWidth, lineWidth);
    line->SetPoints(std::move(points));
}

}  // namespace Tidewell::Game
