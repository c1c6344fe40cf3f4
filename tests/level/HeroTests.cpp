/*
 * Plays a hero against placed enemies and checks targeting, shot timing, chance draws, books,
 * projectiles, blows, death and the end of a level. A battle test sets up the fixture's game
 * record, calls Initialize, then runs frames or calls Attack, AcceptAttack and the generating
 * methods directly. Results are read back from the shots made, the game record's health and the
 * enemies. Where chance decides, the random source is seeded, its draws are recorded and the
 * source is seeded again, so the expected counts come from the very draws that the tested code
 * then takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "level/Battle/BattleChance.h"
#include "level/Effects/AirHitBuf.h"
#include "level/Effects/ArsonBuf.h"
#include "level/Effects/DecelerationBuf.h"
#include "level/Effects/EarthWave.h"
#include "level/Effects/FireExplostion.h"
#include "level/Effects/StunBuf.h"
#include "tests/level/HeroBattleFixture.h"

namespace Tidewell::Testing {
namespace {

using Game::AttackData;
using Game::BaseEnemy;
using Game::BattleChance::Draw;

// The next draws of the source, which is then seeded again to draw them a second time.
std::vector<int> RecordDraws(GameplayRandom& random, int count) {
    random.SetSeed(HeroBattle::Seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Draw(random));
    // Drawing has moved the source on. Without this second seeding the caller would take the draws
    // after the recorded ones, and shot i could not be matched with draws[i].
    random.SetSeed(HeroBattle::Seed);
    return draws;
}

TEST(BattleChance, ChancesAtTheBoundariesPassAtLeastTheDrawAndCritAboveIt) {
    // Draws are whole numbers from 0 to 100, which makes 101 values, so an even source gives about
    // 100 of each in 10100 draws.
    constexpr int Draws = 10100;
    GameplayRandom random;
    const std::vector<int> draws = RecordDraws(random, Draws);
    EXPECT_EQ(*std::min_element(draws.begin(), draws.end()), 0);
    EXPECT_EQ(*std::max_element(draws.begin(), draws.end()), 100) << "both ends are drawn";
    const auto zeros = std::count(draws.begin(), draws.end(), 0);
    const auto hundreds = std::count(draws.begin(), draws.end(), 100);
    // Without a 0 and a 100 among the draws the table could not tell `>=` from `>`, so the test
    // stops here.
    ASSERT_GT(zeros, 0);
    ASSERT_GT(hundreds, 0);
    struct Case {
        float chance;
        long passes;  // chance >= draw: dodge, triple shot, air hit, area effects
        long crits;   // chance > draw
    };
    // Chance 0 passes on the drawn zeros and crits on nothing. Chance 100 passes on all 10100
    // draws but does not crit where 100 was drawn. At -1 and 101, outside the draws, both
    // comparisons agree.
    for (const Case& c :
         {Case{0, zeros, 0}, Case{100, Draws, Draws - hundreds}, Case{-1, 0, 0}, Case{101, Draws, Draws}}) {
        SCOPED_TRACE(c.chance);
        random.SetSeed(HeroBattle::Seed);
        long passes = 0;
        for (int i = 0; i < Draws; ++i) passes += Game::BattleChance::Passes(random, c.chance) ? 1 : 0;
        // Crits takes its own draws, so the source starts from the seed again to give it the ones
        // Passes saw.
        random.SetSeed(HeroBattle::Seed);
        long crits = 0;
        for (int i = 0; i < Draws; ++i) crits += Game::BattleChance::Crits(random, c.chance) ? 1 : 0;
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(crits, c.crits);
    }
}

// In list order the enemies stand 2.5, 1, 2 and 2 units away. The dead one would win by distance,
// so skipping it shows that life is checked too. Once both at 2 are dead, the target is chosen
// afresh for the next shot and falls on the one at 2.5.
TEST_F(HeroBattle, TheHeroShootsTheNearestLivingEnemyInRange) {
    BaseEnemy& far = AddEnemy(0, 2.5f);
    BaseEnemy& dead = AddEnemy(0, 1);
    BaseEnemy& near = AddEnemy(2, 0);
    BaseEnemy& tie = AddEnemy(-2, 0);
    dead.ApplyDamage(1000);
    hero->Initialize();
    EXPECT_EQ(hero->FindNearAliveEnemy(), &near) << "of equal distances the earlier in the list";
    RunFor(0.55);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Data().Target.Get(), &near);
    near.ApplyDamage(1000);
    tie.ApplyDamage(1000);
    RunFor(0.5);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1]->Data().Target.Get(), &far);
}

// The range test is strict: an enemy exactly 3 units away is outside a range of 3.
TEST_F(HeroBattle, AnEnemyAtTheRangeIsNotShotAndWithNoneTheHeroOnlyRegenerates) {
    AddEnemy(3, 0);
    game->BattlePlayerStats.HpRegen.Value = 6;
    game->CurrentHealth = 50;
    hero->Initialize();
    RunFor(1);
    EXPECT_EQ(bulletsMade, 0);
    // One second at 6 a second takes 50 to 56. The tolerance covers two frames of regeneration,
    // 0.1 each at 60 frames a second.
    EXPECT_NEAR(game->CurrentHealth, 56, 0.2);
    // Ten more seconds would bring about 60 more, to 116, so the exact 100 shows the cap.
    RunFor(10);
    EXPECT_EQ(game->CurrentHealth, 100) << "regeneration stops at the summary health";
}

TEST_F(HeroBattle, ShotsComeAtTheIntervalOfTheAttackSpeedAndTheAirBooksFactor) {
    // 1.9 shots a second: more than 0.526 s of game time between shots, so every 32nd frame.
    game->BattlePlayerStats.AttackSpeed.Value = 1.9f;
    AddEnemy(1, 0, 1e6f);
    hero->Initialize();
    // 31 frames are 0.517 s, just short of 1 / 1.9 = 0.526 s. The next frame makes it 0.533 s, and
    // the shot falls due.
    RunFor(31.0 / 60);
    EXPECT_EQ(bulletsMade, 0);
    Step();
    EXPECT_EQ(bulletsMade, 1);
    // This completes 180 frames. Shots fall on frames 32, 64, 96, 128 and 160, so the last one is
    // 20 frames old when the factor is raised.
    RunFor(3 - 32.0 / 60);
    EXPECT_EQ(bulletsMade, 5);

    // The active air book doubles it: at once (the last shot is older than the new interval), then every
    // 16th frame.
    game->BattleAirBookStats.IsActive = true;
    game->BattleAirBookStats.AttackSpeedModifler.Value = 2;
    game->BattleAirBookStats.AirHitChance.Value = -1;
    const int before = bulletsMade;
    // Twice 1.9 is 3.8 shots a second, an interval of 0.263 s, or 16 whole frames. After 20 frames
    // without a shot, one is due on this very frame.
    Step();
    EXPECT_EQ(bulletsMade - before, 1);
    Step(15);
    EXPECT_EQ(bulletsMade - before, 1);
    // With the 15 frames before, 175 have passed since that shot. They hold ten intervals of 16
    // frames, and 1 + 10 = 11.
    Step(16 * 10);
    EXPECT_EQ(bulletsMade - before, 11);
}

// Attack takes one draw per shot here, so shot i can be held against draws[i]. A plain shot does 2
// damage and a crit 2 x 3 = 6.
TEST_F(HeroBattle, CritsReplayTheirDrawsWithAStrictTest) {
    BaseEnemy& target = AddEnemy(1, 0, 1e6f);
    game->BattlePlayerStats.CritMultipler.Value = 3;
    hero->Initialize();
    for (float chance : {0.0f, 100.0f, 50.0f}) {
        SCOPED_TRACE(chance);
        game->BattlePlayerStats.CritChance.Value = chance;
        constexpr int Shots = 303;
        const std::vector<int> draws = RecordDraws(*random, Shots);
        // Shots left from the pass before would shift the indices that pair shots with draws.
        shots.clear();
        for (int i = 0; i < Shots; ++i) hero->Attack(target);
        ASSERT_EQ(shots.size(), static_cast<std::size_t>(Shots));
        int crits = 0;
        for (int i = 0; i < Shots; ++i) {
            // At a chance of 50 a draw of 49 crits for 6, while a draw of 50 does the plain 2.
            const bool crit = chance > static_cast<float>(draws[i]);
            EXPECT_EQ(shots[i]->Data().Damage, crit ? 6.0f : 2.0f) << "shot " << i;
            crits += crit ? 1 : 0;
        }
        if (chance == 0) {
            EXPECT_EQ(crits, 0);
        }
        // This relies on a 100 among the 303 recorded draws, which the seed decides. Another seed
        // or a smaller count could leave none.
        if (chance == 100) {
            EXPECT_LT(crits, Shots) << "a draw of 100 does not crit";
        }
    }
}

// Unlike a crit, a dodge or an air hit passes on a draw equal to its chance. A chance of 0 still
// lets the drawn zeros through, which is why tests that want none set -1.
TEST_F(HeroBattle, DodgesAndAirHitsPassWhenTheirChanceIsAtLeastTheDraw) {
    BaseEnemy& enemy = AddEnemy(0, 2, 1e6f);
    game->BattleAirBookStats.IsActive = true;
    game->BattleAirBookStats.AttackSpeedModifler.Value = 1;
    hero->Initialize();
    constexpr int Draws = 1010;
    for (float chance : {0.0f, 100.0f}) {
        SCOPED_TRACE(chance);
        const std::vector<int> draws = RecordDraws(*random, Draws);
        const auto expected = std::count_if(draws.begin(), draws.end(), [chance](int d) { return chance >= d; });

        game->BattlePlayerStats.DodgeChance.Value = chance;
        // Blows that are not dodged cost health, so the hero gets far more than 1010 blows of 1
        // can take and lives through the count.
        game->CurrentHealth = 1e9f;
        int dodges = 0;
        Engine::Connection onDodge = hero->OnDodge.Add([&dodges] { ++dodges; });
        Game::AttackData blow;
        blow.Damage = 1;
        for (int i = 0; i < Draws; ++i) hero->AcceptAttack(blow);
        EXPECT_EQ(dodges, expected);

        game->BattleAirBookStats.AirHitChance.Value = chance;
        // The blows have used up the recorded draws. Seeding again lets the air hits meet the same
        // ones and share `expected`.
        random->SetSeed(Seed);
        long airHits = 0;
        // No other book adds a buff here, so a list is empty or holds just the air hit, and the
        // sizes add up to the number of hits.
        for (int i = 0; i < Draws; ++i) airHits += static_cast<long>(hero->GenerageAttackBuff(enemy).size());
        EXPECT_EQ(airHits, expected);
    }
}

// The enemies stand at 2.8, 1, 2.5 and 2, all within the battle range of 3, so the fourth misses
// out by number and not by distance. The list order differs from the order of distance, which
// shows that the nearest are picked and shot in turn.
TEST_F(HeroBattle, ATripleShotHitsTheThreeNearestWithinTheBattleRange) {
    game->BattleAirBookStats.IsActive = true;
    game->BattleAirBookStats.InBattleSlot = true;
    game->BattleAirBookStats.AttackSpeedModifler.Value = 1;
    game->BattleAirBookStats.TripleShootChance.Value = 100;
    game->BattleAirBookStats.AirHitChance.Value = -1;
    BaseEnemy& fourth = AddEnemy(0, 2.8f, 1e6f);
    BaseEnemy& first = AddEnemy(1, 0, 1e6f);
    BaseEnemy& third = AddEnemy(0, -2.5f, 1e6f);
    BaseEnemy& second = AddEnemy(-2, 0, 1e6f);
    hero->Initialize();
    RunFor(0.52);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]->Data().Target.Get(), &first);
    EXPECT_EQ(shots[1]->Data().Target.Get(), &second);
    EXPECT_EQ(shots[2]->Data().Target.Get(), &third);
    (void)fourth;
}

// Two ranges are at work. The equipment's 2 on top of the battle's 3 lets the hero choose a target
// at 4, but a triple shot seeks its targets within the battle's 3. The draw passes, the search
// finds nobody, and no single shot takes its place.
TEST_F(HeroBattle, ATripleShotDrawnAgainstATargetBeyondTheBattleRangeShootsNothing) {
    game->BattleAirBookStats.IsActive = true;
    game->BattleAirBookStats.InBattleSlot = true;
    game->BattleAirBookStats.AttackSpeedModifler.Value = 1;
    game->BattleAirBookStats.AirHitChance.Value = -1;
    game->EquipPlayerStats = std::make_shared<PlayerStats>();
    game->EquipPlayerStats->AttackRange.Value = 2;  // 5 with the equipment
    AddEnemy(4, 0, 1e6f);
    game->BattleAirBookStats.TripleShootChance.Value = 100;
    hero->Initialize();
    RunFor(2);
    EXPECT_EQ(bulletsMade, 0);
    game->BattleAirBookStats.TripleShootChance.Value = -1;
    RunFor(0.52);
    EXPECT_EQ(bulletsMade, 1) << "single shots reach the equipment's range";
}

// The arson buff and the earth wave need their book in its slot, while the explosion, the stun,
// the deceleration and the air hit load from an active book without that. The vector comparison
// also fixes the order: arson, stun, deceleration, air hit, and the wave before the explosion.
TEST_F(HeroBattle, EachBookLoadsItsBuffsAndEffects) {
    BaseEnemy& target = AddEnemy(0, 2, 1e6f);
    FireBookStats& fire = game->BattleFireBookStats;
    fire.Arson.Value = 1.5f;
    fire.ArsonTickPerSecond = 4;
    // This chance does not decide whether the explosion is loaded: it is there in every row with
    // fire and carries the 30 along as ExecuteChance. The air hit's chance is drawn while the
    // buffs are made, hence its 100.
    fire.ExplosinChance.Value = 30;
    fire.ExplosinPower.Value = 7;
    fire.ExplosinRange.Value = 1.2f;
    EarthBookStats& earth = game->BattleEarthBookStats;
    earth.StunTime.Value = 0.8f;
    earth.Deceleration.Value = 40;
    earth.WaweRange = 2.5f;
    earth.WaweDamageKoeff.Value = 50;
    AirBookStats& air = game->BattleAirBookStats;
    air.AirHitChance.Value = 100;
    air.AirHitPower.Value = 3;
    air.AttackSpeedModifler.Value = 1;
    hero->Initialize();

    struct Case {
        const char* name;
        bool fire, fireSlot, earth, earthSlot, air;
        std::vector<Game::Buf> buffs;
        std::vector<Game::EffectType> effects;
    };
    using B = Game::Buf;
    using E = Game::EffectType;
    // The row "all" has to stay last, as the checks after the loop work with the switches it
    // leaves on.
    const std::vector<Case> cases = {
        {"none", false, false, false, false, false, {}, {}},
        {"fire", true, false, false, false, false, {}, {E::FireExplosion}},
        {"fire slot", true, true, false, false, false, {B::Arson}, {E::FireExplosion}},
        {"earth", false, false, true, false, false, {B::Stun, B::Deceleration}, {}},
        {"earth slot", false, false, true, true, false, {B::Stun, B::Deceleration}, {E::EarthWawe}},
        {"air", false, false, false, false, true, {B::AirHit}, {}},
        {"all",
         true,
         true,
         true,
         true,
         true,
         {B::Arson, B::Stun, B::Deceleration, B::AirHit},
         {E::EarthWawe, E::FireExplosion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switches change after Initialize and still take effect, so buffs and effects are
        // made from the books as they stand at the call.
        fire.IsActive = c.fire;
        fire.InBattleSlot = c.fireSlot;
        earth.IsActive = c.earth;
        earth.InBattleSlot = c.earthSlot;
        air.IsActive = c.air;
        const auto buffs = hero->GenerageAttackBuff(target);
        const auto loaded = hero->GenerageAttackEffects(true, 8, target);
        std::vector<Game::Buf> kinds;
        for (const auto& buf : buffs) {
            kinds.push_back(buf->Buf);
            EXPECT_EQ(buf->Type, Game::SpellType::ModAttack);
        }
        EXPECT_EQ(kinds, c.buffs);
        std::vector<Game::EffectType> effectKinds;
        for (const auto& effect : loaded) effectKinds.push_back(effect->EffectType);
        EXPECT_EQ(effectKinds, c.effects);
    }

    // The values, with every book in its slot.
    const auto buffs = hero->GenerageAttackBuff(target);
    const auto& arson = dynamic_cast<const Game::ArsonBuf&>(*buffs[0]);
    EXPECT_EQ(arson.Duration, 3);
    EXPECT_EQ(arson.HpDelta, 1.5f);
    EXPECT_EQ(arson.TickPerSecond, 4);
    EXPECT_EQ(buffs[1]->Duration, 0.8f);
    const auto& slow = dynamic_cast<const Game::DecelerationBuf&>(*buffs[2]);
    EXPECT_EQ(slow.Duration, 1);
    EXPECT_EQ(slow.Deceleration, 40);
    const auto& airHit = dynamic_cast<const Game::AirHitBuf&>(*buffs[3]);
    EXPECT_EQ(airHit.Duration, 0.3f);
    EXPECT_NEAR(airHit.Direction.x, 0, 1e-6);
    // The target at (0, 2) gives the direction (0, 1), and times 3 that is (0, 3). Without
    // dividing by the distance it would be 6.
    EXPECT_NEAR(airHit.Direction.y, 3, 1e-6) << "the unit vector from the hero to the target, times the power";

    const auto loaded = hero->GenerageAttackEffects(true, 8, target);
    const auto& wawe = dynamic_cast<const Game::EarthWave&>(*loaded[0]);
    EXPECT_EQ(wawe.Target.Get(), &target);
    EXPECT_EQ(wawe.Range, 2.5f);
    EXPECT_EQ(wawe.Damage, 4) << "half the shot's damage";
    EXPECT_EQ(wawe.ExecuteChance, 100);
    // The wave carries the explosion and a set of the four buffs, but no further wave.
    ASSERT_EQ(wawe.AdditiveEffects.size(), 1u);
    EXPECT_EQ(wawe.AdditiveEffects[0]->EffectType, Game::EffectType::FireExplosion);
    ASSERT_EQ(wawe.AdditiveBuffs.size(), 4u);
    EXPECT_NE(wawe.AdditiveBuffs[0], buffs[0]) << "a second set of buffs";
    const auto& explosion = dynamic_cast<const Game::FireExplostion&>(*loaded[1]);
    EXPECT_EQ(explosion.ExecuteChance, 30);
    EXPECT_EQ(explosion.Power, 7);
    EXPECT_EQ(explosion.Range, 1.2f);
}

// A flight of 2 units at 10 a second takes 0.2 s. One frame and 0.15 s come to 0.167 s, before the
// hit, and another 0.1 s carries the shot past it. The damage is dealt on arrival: 10 - 2 = 8.
TEST_F(HeroBattle, AProjectileHandsItsAttackToItsTargetOnArrival) {
    BaseEnemy& target = AddEnemy(0, 2, 10);
    hero->Initialize();
    hero->Attack(target);
    ASSERT_EQ(shots.size(), 1u);
    Step();
    EXPECT_LT(shots[0]->GetNode().LocalScale().x, 1) << "it grows in";
    RunFor(0.15);
    EXPECT_EQ(target.Health, 10) << "still flying: 2 units at 10 a second";
    RunFor(0.1);
    EXPECT_EQ(target.Health, 8);
    EXPECT_TRUE(LiveShots().empty());
    bool shown = false;
    for (Game::PopDamageView* popup : Popups()) shown = shown || popup->Label()->Markup() == "<color=red>-2";
    EXPECT_TRUE(shown);
}

TEST_F(HeroBattle, AProjectileWhoseTargetDiesInFlightVanishesWithoutEffect) {
    BaseEnemy& target = AddEnemy(0, 2, 10);
    hero->Initialize();
    hero->Attack(target);
    RunFor(0.1);
    target.ApplyDamage(10);
    ASSERT_FALSE(target.IsAlive());
    // No frame has run since the death, so the shot ends together with its target and not on its
    // own next update.
    EXPECT_FALSE(shots[0]->IsAlive);
    int attacks = 0;
    Engine::Connection heard = target.OnAcceptAttack.Add([&attacks](const AttackData&) { ++attacks; });
    RunFor(0.5);
    EXPECT_EQ(attacks, 0);
    EXPECT_TRUE(LiveShots().empty());
}

// A blow costs its damage less the armour, and the percentage raises the armour itself: 2 with 50
// per cent makes 3, and 5 - 3 = 2. The loss stops at 0, so armour of 10 against 5 costs nothing
// and a damage of -3 adds no health.
TEST_F(HeroBattle, BlowsPassDodgeAndArmourAndNeverHeal) {
    BaseEnemy& attacker = AddEnemy(0, 1);
    hero->Initialize();
    struct Case {
        float armor, percentage, damage, loss;
    };
    for (const Case& c : {Case{0, 0, 5, 5}, Case{2, 50, 5, 2}, Case{10, 0, 5, 0}, Case{0, 0, -3, 0}}) {
        SCOPED_TRACE(c.armor);
        game->BattlePlayerStats.Armor.Value = c.armor;
        game->BattleEarthBookStats.ArmorPercentage.Value = c.percentage;
        game->BattlePlayerStats.DodgeChance.Value = -1;
        game->CurrentHealth = 50;
        int accepted = 0;
        Engine::Connection heard = hero->OnAttackAccept.Add([&accepted](const AttackData&) { ++accepted; });
        AttackData blow;
        blow.Target = Engine::Ref<BaseEnemy>(attacker);
        blow.Damage = c.damage;
        hero->AcceptAttack(blow);
        EXPECT_EQ(game->CurrentHealth, 50 - c.loss);
        EXPECT_EQ(accepted, 1) << "an absorbed blow is still accepted";
    }
    // A dodge ends the blow before it is accepted: OnDodge is raised in place of OnAttackAccept,
    // and health stays at the 50 left by the table's last row.
    game->BattlePlayerStats.DodgeChance.Value = 100;
    int dodged = 0;
    int accepted = 0;
    Engine::Connection onDodge = hero->OnDodge.Add([&dodged] { ++dodged; });
    Engine::Connection onAccept = hero->OnAttackAccept.Add([&accepted](const AttackData&) { ++accepted; });
    AttackData blow;
    blow.Damage = 5;
    hero->AcceptAttack(blow);
    EXPECT_EQ(dodged, 1);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(game->CurrentHealth, 50);
}

// 3 damage on 3 health leaves exactly 0, which already counts as dead, and the second blow must
// not raise OnDie again. With an enemy in reach and 5 health a second, the two seconds that follow
// would show a shot or a rise in health if the dead hero still acted.
TEST_F(HeroBattle, HealthExactlyZeroIsDeathOnceAndADeadHeroNeitherRegeneratesNorShoots) {
    AddEnemy(1, 0, 1e6f);
    game->BattlePlayerStats.HpRegen.Value = 5;
    game->BattlePlayerStats.DodgeChance.Value = -1;
    hero->Initialize();
    game->CurrentHealth = 3;
    int deaths = 0;
    Engine::Connection onDie = hero->OnDie.Add([&deaths] { ++deaths; });
    AttackData blow;
    blow.Damage = 3;
    hero->AcceptAttack(blow);
    EXPECT_FALSE(hero->IsAlive());
    hero->AcceptAttack(blow);
    EXPECT_EQ(deaths, 1);
    const int shotsBefore = bulletsMade;
    RunFor(2);
    EXPECT_EQ(game->CurrentHealth, 0);
    EXPECT_EQ(bulletsMade, shotsBefore);
}

// Regeneration, a shield burning 10 times a second, thorns and an enemy close enough for all of
// them are set up, so that a hero still at work would show. The result comes before a single frame
// has run.
TEST_F(HeroBattle, AfterTheLevelsResultNothingChangesBehindTheWindow) {
    BaseEnemy& enemy = AddEnemy(1, 0, 100);
    game->BattlePlayerStats.HpRegen.Value = 5;
    game->BattlePlayerStats.DodgeChance.Value = -1;
    game->BattleFireBookStats.IsActive = true;
    game->BattleFireBookStats.FireShieldTickPerSecond = 10;
    game->BattleFireBookStats.FireShieldtValue.Value = 1;
    game->BattleFireBookStats.FireShieldRadius = 2;
    game->BattleFireBookStats.ExplosinChance.Value = -1;
    game->BattleEarthBookStats.IsActive = true;
    game->BattleEarthBookStats.Thorns.Value = 100;
    game->BattleEarthBookStats.StunTime.Value = 0;
    game->CurrentHealth = 40;
    hero->Initialize();
    completeLevel->Fire();
    const float enemyHealth = enemy.Health;
    AttackData blow;
    blow.Target = Engine::Ref<BaseEnemy>(enemy);
    blow.Damage = 10;
    hero->AcceptAttack(blow);
    RunFor(2);
    EXPECT_EQ(game->CurrentHealth, 40) << "no regeneration, no blow taken";
    EXPECT_EQ(bulletsMade, 0);
    EXPECT_EQ(enemy.Health, enemyHealth) << "no shield burns, no thorns";
    EXPECT_TRUE(hero->IsAlive());
}

// The hero regenerates for 0.2 s first, which shows that the later standstill comes from the
// signal and not from the set-up.
TEST_F(HeroBattle, TheHeroRestsFromTheFirstResultSignal) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        AddEnemy(1, 0, 1e6f);
        game->BattlePlayerStats.HpRegen.Value = 5;
        game->CurrentHealth = 40;
        hero->Initialize();
        RunFor(0.2);
        EXPECT_GT(game->CurrentHealth, 40);
        if (win) {
            completeLevel->Fire();
        } else {
            loseLevel->Fire();
        }
        const float health = game->CurrentHealth;
        const int shotsBefore = bulletsMade;
        RunFor(2);
        EXPECT_EQ(game->CurrentHealth, health);
        EXPECT_EQ(bulletsMade, shotsBefore);
        if (!win) break;
        // A fresh hero for the other signal.
        Engine::Node& node = Field().CreateChild("Hero2");
        // `hero` now points to the new component. The first one stays in the field, but it has
        // been resting since its result and so adds nothing to the second pass.
        hero = &node.AddComponent<Game::PlayerGameController>();
        hero->Construct(game, random, bullets, {}, Inject::Optional<Game::CompleteLevelSignal>(completeLevel),
                        Inject::Optional<Game::LoseLevelSignal>(loseLevel));
        game->EnemiesPool.clear();
    }
}

// The radius is the battle range of 3 around the offset: the top lies at -0.25 + 3 = 2.75 and the
// right at 0.5 + 3 = 3.5. The equipment's 2 is left out. The upgrade adds the additive 1, which
// moves the right to 0.5 + 4 = 4.5.
TEST_F(HeroBattle, TheRangeCircleShowsTheBattleRangeAndFollowsItsUpgrades) {
    hero->SetOffset({0.5f, -0.25f});
    game->BattlePlayerStats.AttackRange.StartValue = 3;
    game->BattlePlayerStats.AttackRange.AdditiveValue = 1;
    game->EquipPlayerStats = std::make_shared<PlayerStats>();
    game->EquipPlayerStats->AttackRange.Value = 2;
    hero->Initialize();
    const Render::LineRenderer& line = *hero->Line();
    // One point per degree from 0 to 360, with the last on the first so that the line closes.
    ASSERT_EQ(line.Points().size(), 361u);
    EXPECT_EQ(line.StartWidth(), 0.02f);
    EXPECT_NEAR(line.Points()[0].x, 0.5f, 1e-5);
    EXPECT_NEAR(line.Points()[0].y, 2.75f, 1e-5) << "angle 0 is straight up";
    EXPECT_NEAR(line.Points()[90].x, 3.5f, 1e-5);
    EXPECT_NEAR(line.Points()[360].y, line.Points()[0].y, 1e-5);
    game->BattlePlayerStats.AttackRange.BattleUpgrade();
    EXPECT_NEAR(hero->Line()->Points()[90].x, 4.5f, 1e-5) << "redrawn at the upgraded range";
}

}  // namespace
}  // namespace Tidewell::Testing
