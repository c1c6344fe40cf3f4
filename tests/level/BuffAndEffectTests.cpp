/*
 * Runs buffs, effects, damage popups and the battle view bindings on a small battlefield, and
 * checks health, stun and node lifetimes at chosen moments. A test sets stats and adds enemies,
 * applies a buff or creates an effect, then moves time on with RunFor, whose spans add up within
 * the test and fall on either side of an expected tick or end. Area effects measure from their own
 * node, so the node is placed after creation and before time moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/Effects/AirHitBuf.h"
#include "level/Effects/ArsonBuf.h"
#include "level/Effects/DecelerationBuf.h"
#include "level/Effects/EarthWave.h"
#include "level/Effects/FireExplostion.h"
#include "level/Effects/StunBuf.h"
#include "level/Scene/BattleViewsInstaller.h"
#include "platform/inject/Container.h"
#include "tests/level/HeroBattleFixture.h"

namespace Tidewell::Testing {
namespace {

using Game::BaseEnemy;

// Adds one to ends whenever the buff reports its end. The connection is stored in keep so that the
// subscription lasts beyond this call, and ends is captured by reference, so it must outlive the
// last report. The returned value is the count at the time of subscribing, not a later total.
int CountEnds(Game::BaseBuf& buf, std::vector<Engine::Connection>& keep, int& ends) {
    keep.push_back(buf.OnBufEnd.Add([&ends] { ++ends; }));
    return ends;
}

// The second argument is a rate, not an interval: 2 means a tick every 0.5 s. Damage is given as a
// positive number and is taken off health.
std::shared_ptr<Game::ArsonBuf> Arson(float duration, float ticks, float damage) {
    auto arson = std::make_shared<Game::ArsonBuf>();
    arson->Duration = duration;
    arson->TickPerSecond = ticks;
    arson->HpDelta = damage;
    return arson;
}

TEST_F(HeroBattle, ABurnTicksUntilTheFirstTickPastItsDuration) {
    BaseEnemy& enemy = AddEnemy(1, 1, 100);
    // The duration is looked at on a tick, not between ticks. The tick at 1.5 s is the first one
    // past 1.2 s, so it still lands and then ends the burn: 100 - 3 = 97.
    auto arson = Arson(1.2f, 2, 1);
    int ends = 0;
    std::vector<Engine::Connection> keep;
    CountEnds(*arson, keep, ends);
    enemy.ApplyBuff(arson);
    // This stops 0.05 s short of the first tick; the next 0.1 s carries the total to 0.55 s, just
    // past it.
    RunFor(0.45);
    EXPECT_EQ(enemy.Health, 100);
    RunFor(0.1);
    EXPECT_EQ(enemy.Health, 99);
    RunFor(2);
    EXPECT_EQ(enemy.Health, 97) << "ticks at 0.5, 1 and 1.5 s";
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(enemy.ActiveBuffs().empty());
}

TEST_F(HeroBattle, ABurnEndsWithTheFirstDeathAmongItsEnemiesAndNeverTicksAtRateZero) {
    BaseEnemy& first = AddEnemy(1, 1, 100);
    BaseEnemy& second = AddEnemy(-1, 1, 100);
    auto arson = Arson(3, 2, 1);
    int ends = 0;
    std::vector<Engine::Connection> keep;
    CountEnds(*arson, keep, ends);
    // Both enemies get the same buff object, so they share one timer and one end.
    first.ApplyBuff(arson);
    second.ApplyBuff(arson);
    // Less than the 0.5 s to the first tick, so the full health of the second enemy later shows
    // that no tick landed at all.
    RunFor(0.3);
    first.ApplyDamage(1000);
    EXPECT_EQ(ends, 1) << "the death ends it";
    RunFor(2);
    EXPECT_EQ(second.Health, 100) << "a burn shared by a wave stops for all once one of them dies";

    BaseEnemy& third = AddEnemy(0, -1, 100);
    // A rate of 0 has no usable interval, as 1 / 0 would be needed. The 4 s run outlasts the 3 s
    // duration, so a late tick would show too.
    third.ApplyBuff(Arson(3, 0, 1));
    RunFor(4);
    EXPECT_EQ(third.Health, 100);
}

TEST_F(HeroBattle, StunAndAirHitHoldTheEnemyAndTheAirHitThrowsItBack) {
    BaseEnemy& enemy = AddEnemy(1, 1, 100);
    auto stun = std::make_shared<Game::StunBuf>();
    stun->Duration = 1;
    int ends = 0;
    std::vector<Engine::Connection> keep;
    CountEnds(*stun, keep, ends);
    enemy.ApplyBuff(stun);
    RunFor(0.9);
    EXPECT_TRUE(enemy.IsStun());
    RunFor(0.2);
    EXPECT_FALSE(enemy.IsStun());
    EXPECT_EQ(ends, 1);

    auto airHit = std::make_shared<Game::AirHitBuf>();
    airHit->Duration = 0.3f;
    // The direction is the whole displacement, not a speed: x goes from 1 to 1 + 2 = 3 within 0.3
    // s. The checks fall at 0.2 s during the push, at 0.35 s when it is over but the hold goes on,
    // and at 0.45 s, past the end of the hold at 0.4 s.
    airHit->Direction = {2, 0, 0};
    enemy.ApplyBuff(airHit);
    RunFor(0.2);
    EXPECT_TRUE(enemy.IsStun());
    RunFor(0.15);
    EXPECT_NEAR(enemy.GetNode().WorldPosition().x, 3, 0.01);
    EXPECT_TRUE(enemy.IsStun()) << "held 0.1 s past the push";
    RunFor(0.1);
    EXPECT_FALSE(enemy.IsStun());

    auto slow = std::make_shared<Game::DecelerationBuf>();
    slow->Duration = 1;
    slow->Deceleration = 50;
    int slowEnds = 0;
    CountEnds(*slow, keep, slowEnds);
    enemy.ApplyBuff(slow);
    RunFor(0.9);
    EXPECT_EQ(slowEnds, 0);
    RunFor(0.2);
    EXPECT_EQ(slowEnds, 1);
    EXPECT_TRUE(enemy.ActiveBuffs().empty());
}

TEST_F(HeroBattle, TheFireShieldBurnsEveryLivingEnemyNearTheHeroAtItsBattleStartValue) {
    FireBookStats& fire = game->BattleFireBookStats;
    fire.IsActive = true;
    fire.FireShieldTickPerSecond = 2;
    fire.FireShieldtValue.Value = 1;
    // The radius separates the two enemies: with the hero at the origin, (1, 1) is about 1.41 away
    // and inside, while (2, 0) is 2 away and outside.
    fire.FireShieldRadius = 1.5f;
    game->BattlePlayerStats.AttackRange.Value = 0;  // no shots
    BaseEnemy& near = AddEnemy(1, 1, 100);
    BaseEnemy& far = AddEnemy(2, 0, 100);
    Engine::Node& visual = hero->GetNode().CreateChild("FireShield");
    hero->SetFireShieldVisual(visual);
    // The shield is set up here from the stats, so they and its visual have to be in place before
    // this call.
    hero->Initialize();
    EXPECT_TRUE(visual.ActiveSelf());
    ASSERT_EQ(hero->PlayerBuffs().size(), 1u);
    EXPECT_EQ(hero->PlayerBuffs()[0]->Type, Game::SpellType::PlayerBufPermanent);
    fire.FireShieldtValue.Value = 10;  // bought during the battle: the shield keeps its start value
    RunFor(1.1);
    EXPECT_EQ(near.Health, 98);
    EXPECT_EQ(far.Health, 100);
    // At 1.1 s the ticks at 0.5 and 1 s have landed. The one due at 1.5 s takes the last point;
    // those that would follow up to 3.1 s do not come.
    hero->Die();
    RunFor(2);
    EXPECT_EQ(near.Health, 97) << "the tick under way still lands, then it ends with the hero";
}

TEST_F(HeroBattle, ThornsAnswerEveryBlowThatReachesTheLivingHero) {
    EarthBookStats& earth = game->BattleEarthBookStats;
    earth.IsActive = true;
    // Thorns are a percentage of the blow's damage before armour: 50 returns 2 of 4, and 100
    // returns all 4.
    earth.Thorns.Value = 50;
    // A chance of -1 rules a dodge out and 100 forces one, so no outcome here depends on a random
    // roll.
    game->BattlePlayerStats.DodgeChance.Value = -1;
    game->BattlePlayerStats.Armor.Value = 10;  // the blow is absorbed; thorns still answer it
    game->BattlePlayerStats.AttackRange.Value = 0;
    BaseEnemy& attacker = AddEnemy(1, 0, 100);
    hero->Initialize();
    Game::AttackData blow;
    // For a blow against the hero, Target holds the enemy that strikes, which is where the thorns
    // send their damage.
    blow.Target = Engine::Ref<BaseEnemy>(attacker);
    blow.Damage = 4;
    hero->AcceptAttack(blow);
    EXPECT_EQ(attacker.Health, 98);
    earth.Thorns.Value = 100;  // upgrades count at once
    hero->AcceptAttack(blow);
    EXPECT_EQ(attacker.Health, 94);
    earth.Thorns.Value = -100;
    hero->AcceptAttack(blow);
    EXPECT_EQ(attacker.Health, 94) << "negative thorns never heal";
    earth.Thorns.Value = 100;
    game->BattlePlayerStats.DodgeChance.Value = 100;
    hero->AcceptAttack(blow);
    EXPECT_EQ(attacker.Health, 94) << "a dodged blow is not answered";
    game->BattlePlayerStats.DodgeChance.Value = -1;
    game->BattlePlayerStats.Armor.Value = 0;
    // With no armour left, health equal to the blow's damage makes this blow exactly lethal.
    game->CurrentHealth = 4;
    hero->AcceptAttack(blow);
    EXPECT_FALSE(hero->IsAlive());
    EXPECT_EQ(attacker.Health, 94) << "the blow that kills the hero is not answered";
}

TEST_F(HeroBattle, AnExplosionHurtsEveryLivingEnemyWithinItsRangeOnce) {
    BaseEnemy& atSpot = AddEnemy(2, 2, 100);
    BaseEnemy& near = AddEnemy(2.5f, 2, 100);
    BaseEnemy& far = AddEnemy(4, 2, 100);
    auto record = std::make_shared<Game::FireExplostion>();
    record->Range = 1;
    record->Power = 5;
    int started = 0;
    Engine::Connection onStart = record->OnStart.Add([&started] { ++started; });
    Game::BaseEffect* effect = effects->Create(record);
    ASSERT_NE(effect, nullptr);
    // The reference turns false when the node is destroyed, so the end can be checked without
    // touching the effect pointer, which dangles by then.
    Engine::Ref<Engine::Node> node(effect->GetNode());
    effect->GetNode().SetWorldPosition({2, 2, 0});
    Step();
    // The node's scale follows the range: 1 here, and 0 for the second explosion, whose range is
    // left unset.
    EXPECT_EQ(effect->GetNode().LocalScale().x, 1);
    // The damage comes a moment after the start: not yet at about 0.05 s, done by about 0.15 s.
    // The near enemy is 0.5 from the spot and the far one 2, against a range of 1.
    RunFor(0.05);
    EXPECT_EQ(atSpot.Health, 100);
    RunFor(0.1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(atSpot.Health, 95);
    EXPECT_EQ(near.Health, 95);
    EXPECT_EQ(far.Health, 100);
    RunFor(0.9);
    EXPECT_TRUE(node);
    RunFor(0.1);
    EXPECT_FALSE(node) << "gone about 1.1 s after it starts";
    EXPECT_EQ(near.Health, 95);

    auto point = std::make_shared<Game::FireExplostion>();
    point->Power = 5;
    Game::BaseEffect* spot = effects->Create(point);
    spot->GetNode().SetWorldPosition({2, 2, 0});
    RunFor(0.2);
    EXPECT_EQ(spot->GetNode().LocalScale().x, 0);
    EXPECT_EQ(atSpot.Health, 90) << "range 0 reaches the very spot";
    EXPECT_EQ(near.Health, 95);
}

TEST_F(HeroBattle, AnEarthWaveSparesItsTargetAndPassesItsEffectsAndBuffsOn) {
    BaseEnemy& target = AddEnemy(2, 2, 100);
    BaseEnemy& neighbour = AddEnemy(3, 2, 100);
    BaseEnemy& outside = AddEnemy(6, 2, 100);
    auto wawe = std::make_shared<Game::EarthWave>();
    wawe->Target = Engine::Ref<BaseEnemy>(target);
    wawe->Range = 1.5f;
    wawe->Damage = 4;
    auto explosion = std::make_shared<Game::FireExplostion>();
    explosion->Range = 1.2f;
    explosion->Power = 3;
    // The wave makes this explosion at the enemy it hits, not at its own centre. From the
    // neighbour at (3, 2) a range of 1.2 reaches back to the target 1 away, so the target loses 3
    // although the wave spared it, and the neighbour loses 4 + 3 = 7.
    wawe->AdditiveEffects.push_back(explosion);
    auto stun = std::make_shared<Game::StunBuf>();
    stun->Duration = 2;
    wawe->AdditiveBuffs.push_back(stun);
    Game::BaseEffect* effect = effects->Create(wawe);
    ASSERT_NE(effect, nullptr);
    effect->GetNode().SetWorldPosition({2, 2, 0});
    // Long enough for the wave to strike and create the explosion, but too short for the explosion
    // to do its damage, which needs the second 0.15 s.
    RunFor(0.15);
    EXPECT_EQ(target.Health, 100) << "the wave spares its target";
    EXPECT_EQ(neighbour.Health, 96);
    EXPECT_EQ(outside.Health, 100);
    EXPECT_TRUE(neighbour.IsStun());
    EXPECT_FALSE(target.IsStun());
    EXPECT_EQ(Count<Game::FireExplosionEffect>(), 1);
    RunFor(0.15);
    EXPECT_EQ(neighbour.Health, 93) << "the neighbour's own explosion";
    EXPECT_EQ(target.Health, 97) << "which reaches the wave's target too";

    auto alone = std::make_shared<Game::EarthWave>();
    alone->Target = Engine::Ref<BaseEnemy>(outside);
    // Only the target stands within 1 of (6, 2), as the neighbour is 3 away, so there is no one
    // left to hit.
    alone->Range = 1;
    alone->Damage = 4;
    alone->AdditiveEffects.push_back(explosion);
    effects->Create(alone)->GetNode().SetWorldPosition({6, 2, 0});
    // The explosion from the first wave still exists, as it lasts about 1.1 s, so the check
    // compares counts instead of expecting zero.
    const int explosionsBefore = Count<Game::FireExplosionEffect>();
    RunFor(0.2);
    EXPECT_EQ(outside.Health, 100);
    EXPECT_EQ(Count<Game::FireExplosionEffect>(), explosionsBefore) << "nobody hit, nothing made";
}

// Carries a kind that the factory has no object for, so that its null answer can be tested.
class OtherEffect : public Game::BaseEffectData {
public:
    OtherEffect() : BaseEffectData(static_cast<Game::EffectType>(7)) {}
};

TEST_F(HeroBattle, TheEffectsFactoryMakesNothingForAnUnknownKind) {
    EXPECT_EQ(effects->Create(std::make_shared<OtherEffect>()), nullptr);
    EXPECT_EQ(effects->Create(nullptr), nullptr);
}

TEST_F(HeroBattle, APopupRisesFadesAndGoes) {
    Game::PopDamageView& popup = popups->Create();
    popup.GetNode().SetLocalPosition({1, 2, 0});
    Engine::Ref<Engine::Node> node(popup.GetNode());
    popup.SetFontSize(7);
    popup.Initialize("<sprite name=\"currency_soft\"><color=#40D8FF> +2");
    EXPECT_EQ(popup.Label()->Markup(), "<sprite name=\"currency_soft\"><color=#40D8FF> +2");
    EXPECT_EQ(popup.Label()->Settings().fontSize, 7);
    // Halfway through its 1.5 s the popup has risen from 2 to 2.5 and is still opaque. The fade
    // comes later and shows at 1.25 s, and the last step takes the total to 1.55 s.
    RunFor(0.75);
    EXPECT_NEAR(popup.GetNode().LocalPosition().y, 2.5f, 0.03);
    EXPECT_EQ(popup.Label()->Alpha(), 1);
    RunFor(0.5);
    EXPECT_LT(popup.Label()->Alpha(), 0.9f);
    RunFor(0.3);
    EXPECT_FALSE(node) << "gone after 1.5 s";
}

TEST_F(HeroBattle, TheSceneGetsPlaceholderBattleViewsInjectedByItsContainer) {
    Inject::Container container;
    // The game record and the random source are bound before the installer runs, because the views
    // made by its factories are injected from this container. Start follows the last binding and
    // comes before the first Resolve.
    container.BindInstance(game);
    container.BindInstance(random);
    Engine::Scene& scene = Field().GetScene();
    Game::BattleViewsInstaller::InstallBindings(container, scene, "Battle");
    container.Start();

    Game::AttackView& bullet = container.Resolve<Game::AttackView::Factory>()->Create();
    EXPECT_EQ(bullet.GetNode().Parent(), &Field());
    auto* sprite = bullet.GetNode().GetComponentInChildren<Render::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->GetSprite(), nullptr);
    Game::PopDamageView& popup = container.Resolve<Game::PopDamageView::Factory>()->Create();
    ASSERT_NE(popup.Label(), nullptr);

    // The wave's object reaches the effects factory through its injection: its strike makes an explosion.
    BaseEnemy& target = AddEnemy(2, 2, 100);
    BaseEnemy& neighbour = AddEnemy(2.5f, 2, 100);
    auto wawe = std::make_shared<Game::EarthWave>();
    wawe->Target = Engine::Ref<BaseEnemy>(target);
    wawe->Range = 1;
    wawe->Damage = 1;
    auto explosion = std::make_shared<Game::FireExplostion>();
    explosion->Range = 1;
    explosion->Power = 2;
    wawe->AdditiveEffects.push_back(explosion);
    Game::BaseEffect* effect = container.Resolve<Game::BaseEffect::Factory>()->Create(wawe);
    ASSERT_NE(effect, nullptr);
    effect->GetNode().SetWorldPosition({2, 2, 0});
    // Covers both delays in a row, the wave's and then its explosion's. The neighbour loses 1 + 2
    // = 3, while the target, 0.5 away from it, loses only the explosion's 2.
    RunFor(0.35);
    EXPECT_EQ(neighbour.Health, 97);
    EXPECT_EQ(target.Health, 98);
    container.Dispose();
}

}  // namespace
}  // namespace Tidewell::Testing
