/*
 * Each test places an enemy on a bare battle field, drives it, and reads its state back. Hits
 * arrive through the enemy's own events or a direct damage call, stuns and slows through its
 * methods, and strikes and movement by letting time run. The checks cover health, the death and
 * dodge events, the stun count, the body's constraints, the joint's pull and the animation. Order
 * matters: handlers are attached before the hit or the time that should trigger them, and a reused
 * enemy must die before it is initialized again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/Battle/AttackData.h"
#include "level/Effects/StunBuf.h"
#include "platform/engine/Time.h"
#include "tests/level/BattleFixture.h"

namespace Tidewell::Testing {
namespace {

// The dodge chance goes below zero before the hero is initialized. The strike tests expect an
// exact number of blows at 2 health each, so a single dodged blow would upset both figures.
class Enemy : public BattleField {
protected:
    Enemy() {
        game->BattlePlayerStats.DodgeChance.Value = -1;
        hero->Initialize();
    }

    static Game::AttackData Blow(float damage) {
        Game::AttackData data;
        data.Damage = damage;
        return data;
    }

    // Raised by the handlers the strike tests attach to the hero. GoogleTest builds a new fixture
    // object for each test, so it starts at 0 every time.
    int blowsTaken = 0;
};

TEST_F(Enemy, NoBlowBelowItsArmourHealsIt) {
    struct Case {
        const char* name;
        float armor;
        float attack;  // a shot's damage
        float thorns;  // a thorns answer
        float direct;  // damage applied straight (a burn)
        float health;  // left of 10
    };
    // In the last row armour 1 turns the shot of 3 into 2 and the thorns of 2 into 1, while the
    // direct damage of 1 passes in full: 10 - 2 - 1 - 1 = 6. In the first row 1 - 5 = -4 must
    // count as no damage, not as 4 health gained.
    const Case cases[] = {
        {"armour above every blow", 5, 1, 2, 0, 10},
        {"negative blows", 0, -3, -4, -5, 10},
        {"armour below the blows", 1, 3, 2, 1, 10 - 2 - 1 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::EnemyStats stats = Stats(10);
        stats.Armor = c.armor;
        Game::BaseEnemy& enemy = Place(3, 0, stats);
        enemy.OnAcceptAttack.Raise(Blow(c.attack));
        enemy.OnAcceptThornsDamage.Raise(c.thorns);
        enemy.ApplyDamage(c.direct);
        EXPECT_FLOAT_EQ(enemy.Health, c.health);
        EXPECT_TRUE(enemy.IsAlive());
    }
}

TEST_F(Enemy, ZeroHealthDiesAtItsFirstHitEvenOfNoDamageAndReportsOnce) {
    Game::BaseEnemy& enemy = Place(3, 0, Stats(0));
    int deaths = 0;
    // Attached after the enemy is placed, so the final count of 1 also shows that zero health
    // alone did not kill it on placement; the hit did.
    Engine::Connection died = enemy.OnEnemyDie.Add([&](const Game::EnemyStats& stats, Game::BaseEnemy& who) {
        ++deaths;
        EXPECT_EQ(&who, &enemy);
        EXPECT_EQ(stats.Health, 0);
    });
    enemy.OnAcceptAttack.Raise(Blow(0));
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(popupsMade, 0);  // a hit of 0 shows nothing
    ASSERT_NE(enemy.ViewNode(), nullptr);
    EXPECT_FALSE(enemy.ViewNode()->ActiveSelf());
    // A dead enemy takes no further hits or thorns, and dies once.
    enemy.OnAcceptAttack.Raise(Blow(5));
    enemy.OnAcceptThornsDamage.Raise(5);
    enemy.ApplyDamage(5);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Enemy, ADodgedShotBringsNoBuffNoDamage) {
    Game::EnemyStats stats = Stats(10);
    stats.DodgeChance = 100;
    Game::BaseEnemy& enemy = Place(3, 0, stats);
    int dodges = 0;
    Engine::Connection dodged = enemy.OnEnemyDodge.Add([&] { ++dodges; });
    Game::AttackData data = Blow(4);
    auto stun = std::make_shared<Game::StunBuf>();
    stun->Duration = 1;
    data.Buffs.push_back(stun);
    // The same shot is raised five times so that a chance of 100 that sometimes let one through
    // would show: a single hit would leave 6 health and an active stun.
    for (int i = 0; i < 5; ++i) enemy.OnAcceptAttack.Raise(data);
    EXPECT_EQ(dodges, 5);
    EXPECT_EQ(enemy.Health, 10);
    EXPECT_TRUE(enemy.ActiveBuffs().empty());
    EXPECT_FALSE(enemy.IsStun());
    EXPECT_EQ(popupsMade, 5);  // "Dodge" each time
}

TEST_F(Enemy, StrikesTheHeroOncePerRealSecondAlsoWhileTheGameIsPaused) {
    Engine::Connection blows = hero->OnAttackAccept.Add([this](const Game::AttackData& data) {
        ++blowsTaken;
        EXPECT_FLOAT_EQ(data.Damage, 2);
    });
    // Touching the hero's collider: within reach at once.
    Game::BaseEnemy& enemy = Place(0.65F, 0, Stats(10));
    // A new enemy's strike clock stands at 0: its first blow comes one real second after start-up.
    RunFor(0.5);
    EXPECT_EQ(blowsTaken, 0);
    // Brings the total to 1.05 seconds, just past the first blow and well short of the second.
    RunFor(0.55);
    EXPECT_EQ(blowsTaken, 1);
    EXPECT_FLOAT_EQ(game->CurrentHealth, 98);
    RunFor(1.0);
    EXPECT_EQ(blowsTaken, 2);
    Engine::Time::SetTimeScale(0);
    // The strike clock ignores the time scale, so three more blows join the two already counted.
    // The extra 0.2 seconds absorbs the frame by which each blow may slip.
    RunFor(3.2);  // a blow lands in the first frame a second after the last one
    EXPECT_EQ(blowsTaken, 5);
    // The time scale is set by a static call, not on the fixture, so it is put back here. A failed
    // EXPECT above does not leave the test, so this line is still reached.
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(enemy.IsAlive());
}

TEST_F(Enemy, NothingStrikesOnceTheResultIsOut) {
    Engine::Connection blows = hero->OnAttackAccept.Add([this](const Game::AttackData&) { ++blowsTaken; });
    Place(0.65F, 0, Stats(10));
    RunFor(1.05);
    // Proves the enemy was already striking; without that, the silence after the result would show
    // nothing. Three more seconds of blows would have left 92 health.
    ASSERT_EQ(blowsTaken, 1);
    complete->Fire();
    RunFor(3);
    EXPECT_EQ(blowsTaken, 1);
    EXPECT_FLOAT_EQ(game->CurrentHealth, 98);
}

TEST_F(Enemy, OverlappingStunsHoldItUntilTheLastEnds) {
    Game::BaseEnemy& enemy = Place(3, 0, Stats(10, 5));
    enemy.Stun();
    enemy.Stun();
    EXPECT_TRUE(enemy.IsStun());
    EXPECT_EQ(enemy.Body()->GetConstraints(), Physics::FreezeAll);
    // Stuns are counted: two were started, so the first end leaves one running and the body stays
    // frozen. Only the second end gives back its movement.
    enemy.EndStun();
    EXPECT_TRUE(enemy.IsStun());
    enemy.EndStun();
    EXPECT_FALSE(enemy.IsStun());
    EXPECT_EQ(enemy.Body()->GetConstraints(), Physics::FreezeRotation);
}

TEST_F(Enemy, ASlowCutsThePullAndTheFirstEndRestoresIt) {
    Game::BaseEnemy& enemy = Place(3, 0, Stats(10, 8));
    EXPECT_FLOAT_EQ(enemy.Joint()->MaxForce(), 8);
    enemy.StartDeceleration(25);
    // A slow is a percentage off the full pull: 8 less 25 % is 6.
    EXPECT_FLOAT_EQ(enemy.Joint()->MaxForce(), 6);
    enemy.StartDeceleration(50);
    // Unlike stuns, slows are not counted. One stop after two starts gives back the full 8, not
    // the 6 of the first slow.
    enemy.StopDeceleration();
    EXPECT_FLOAT_EQ(enemy.Joint()->MaxForce(), 8);
    // A slow beyond 100 % stops the pull; it never pushes away.
    enemy.StartDeceleration(150);
    EXPECT_FLOAT_EQ(enemy.Joint()->MaxForce(), 0);
}

TEST_F(Enemy, TheJointPullsItToTheHeroWhereItStops) {
    Game::BaseEnemy& enemy = Place(0, 4, Stats(10, 5));
    RunFor(8);
    const Engine::Vector3 at = enemy.GetNode().WorldPosition();
    // The bounds enclose 0.65, the distance at which the strike tests place an enemy already
    // within reach.
    EXPECT_LT(at.y, 0.8F);
    EXPECT_GT(at.y, 0.5F);  // at the hero's collider, not inside it
    EXPECT_FALSE(enemy.IsMoving());
}

TEST_F(Enemy, AReusedEnemyStartsItsNewLifeAfresh) {
    Game::BaseEnemy& enemy = Place(3, 0, Stats(10, 8));
    // Its previous life: a long stun and a slow running, a strike made.
    auto stun = std::make_shared<Game::StunBuf>();
    stun->Duration = 5;
    // A blow of 0 delivers the stun without costing health, so the enemy lives on until the 100
    // damage below.
    Game::AttackData data = Blow(0);
    data.Buffs.push_back(stun);
    enemy.OnAcceptAttack.Raise(data);
    enemy.StartDeceleration(50);
    ASSERT_TRUE(enemy.IsStun());
    ASSERT_EQ(enemy.ActiveBuffs().size(), 1u);
    RunFor(0.5);
    enemy.ApplyDamage(100);
    ASSERT_FALSE(enemy.IsAlive());

    RunFor(0.5);
    // About one second of the five-second stun has passed, so its end is still due when the same
    // object begins its new life.
    enemy.Initialize(Stats(10, 8), *hero);
    EXPECT_FALSE(enemy.IsStun());
    EXPECT_EQ(enemy.StunCounter(), 0);
    EXPECT_EQ(enemy.Body()->GetConstraints(), Physics::FreezeRotation);
    EXPECT_FLOAT_EQ(enemy.Joint()->MaxForce(), 8);
    EXPECT_EQ(enemy.LastAttackTime(), 0);
    EXPECT_TRUE(enemy.ActiveBuffs().empty());
    EXPECT_TRUE(enemy.ViewNode()->ActiveSelf());
    // The old stun's end comes to nothing: the new life is never frozen, its count never below 0.
    RunFor(6);
    // An end carried over from the old life would take the count from 0 to -1, and the next stun
    // would then only bring it back to 0.
    EXPECT_EQ(enemy.StunCounter(), 0);
    EXPECT_FALSE(enemy.IsStun());
    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_EQ(enemy.GetNode().GetComponent<Game::BaseEnemy>(), &enemy);
}

TEST_F(Enemy, SkinAndSizeFollowTheKindAndTheAnimationTheMove) {
    Game::BaseEnemy& enemy = Place(3, 0, Stats(10));
    ASSERT_NE(enemy.Animator(), nullptr);
    struct Case {
        EnemyType type;
        const char* skin;
        float scale;
    };
    // One enemy is initialized again for each kind, so skin and scale must be replaced each time
    // and not build up.
    for (const Case& c : {Case{EnemyType::BlueShard, "blue", 1}, Case{EnemyType::RedShard, "red", 1},
                          Case{EnemyType::ShardBoss, "violet", 2}}) {
        Game::EnemyStats stats = Stats(10);
        stats.Type = c.type;
        enemy.Initialize(stats, *hero);
        EXPECT_EQ(enemy.Animator()->SkinName(), c.skin);
        EXPECT_EQ(enemy.GetNode().LocalScale(), (Engine::Vector3{c.scale, c.scale, c.scale}));
    }
    EXPECT_EQ(enemy.Animator()->AnimationName(), "idle");
    Game::BaseEnemy& walker = Place(0, 5, Stats(10, 5));
    RunFor(0.5);
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_EQ(walker.Animator()->AnimationName(), "run");
    RunFor(8);
    EXPECT_FALSE(walker.IsMoving());
    // Either attack animation is accepted, and the name actually found is printed on failure.
    EXPECT_TRUE(walker.Animator()->AnimationName() == "attack_L" || walker.Animator()->AnimationName() == "attack_R")
        << walker.Animator()->AnimationName();
}

}  // namespace
}  // namespace Tidewell::Testing
