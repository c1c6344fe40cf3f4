/*
 * Checks the battle controller on two levels. The first tests call its static formulas directly
 * and compare them with worked numbers, while the rest run whole battles frame by frame on virtual
 * time. In those, a test builds a level, hands it to Begin, lets time pass, then kills enemies or
 * the hero and reads the outcome. Results come back through the shared game record, the player's
 * purse and the signals, which the fixture turns into counters and lists. Game settings such as
 * the wave time have to be in place before Begin, since the controller starts working within that
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "board/WaweOptions.h"
#include "core/Settings/ApplicationSettings.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"
#include "tests/core/ProfileClock.h"
#include "tests/level/BattleFixture.h"

namespace Tidewell::Testing {
namespace {

using Game::BattleController;

TEST(BattleFormulas, WorkedValues) {
    struct Case {
        float n;
        float health;
        float damage;
    };
    // The argument is the absolute wave number. At 0 the health formula gives nothing while the
    // damage formula still gives 1, so the two do not share a zero point.
    for (const Case& c : {Case{1, 2.405F, 1.4065F}, Case{10, 20, 5.91F}, Case{50, 500, 72.75F}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.n);
        EXPECT_NEAR(BattleController::EnemyHealth(c.n), c.health, 5e-4);
        EXPECT_NEAR(BattleController::EnemyDamage(c.n), c.damage, 5e-4);
    }
    // The boss of absolute wave 10 is worked out at 11.
    EXPECT_NEAR(2 * BattleController::EnemyHealth(11), 44.11, 5e-4);
    EXPECT_NEAR(1.5 * BattleController::EnemyDamage(11), 9.8043, 5e-4);
    EXPECT_NEAR(BattleController::EssenceReward(0), 1.1591, 5e-5);
    EXPECT_NEAR(BattleController::EssenceReward(10), 1.7045, 5e-5);
    // Up to 6 the reward is a flat 2. The step to 3 at wave 7 is the first value that comes from
    // the formula.
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(BattleController::HardCurrencyReward(s), 2) << s;
    // The formula rules from 7 on: trunc(56.45 / 55) + 2, trunc(114.35 / 55) + 2.
    EXPECT_EQ(BattleController::HardCurrencyReward(7), 3);
    EXPECT_EQ(BattleController::HardCurrencyReward(9), 4);
    EXPECT_EQ(BattleController::HardCurrencyReward(10), 4);
    EXPECT_EQ(BattleController::HardCurrencyReward(20), 23);
    EXPECT_EQ(BattleController::HardCurrencyReward(50), 343);
}

TEST(BattleFormulas, BossesJoinAfterTheStarWavesAndEveryTenthFromLevelThree) {
    Game::LevelData data;
    data.WawesForOneStar = 5;
    data.WawesForTwoStar = 7;
    data.WawesForThreeStar = 9;
    std::vector<int> joined;
    // With c = 0 included, the list also proves that zero does not pass as a multiple of ten.
    // Counts are tried in rising order, so the result can be compared as an ordered list: 5, 7 and
    // 9 come from the star waves, 10, 20 and 30 from the tens.
    for (int c = 0; c <= 31; ++c)
        if (BattleController::BossJoins(data, 3, c)) joined.push_back(c);
    EXPECT_EQ(joined, (std::vector<int>{5, 7, 9, 10, 20, 30}));
    for (int level : {1, 2})
        for (int c = 0; c <= 31; ++c) EXPECT_FALSE(BattleController::BossJoins(data, level, c));
}

TEST(BattleFormulas, TypeDrawsFollowTheWeights) {
    GameplayRandom random(3);
    // An empty table has nothing to choose from and falls back to BlueShard; a single entry is
    // returned whatever the draw.
    EXPECT_EQ(BattleController::GetRandomType(random, {}), EnemyType::BlueShard);
    EXPECT_EQ(BattleController::GetRandomType(random, {{EnemyType::RedShard, 1}}), EnemyType::RedShard);
    std::map<EnemyType, int> drawn;
    const Json::OrderedMap<float, EnemyType> weights{{EnemyType::BlueShard, 1}, {EnemyType::RedShard, 3}};
    for (int i = 0; i < 4000; ++i) ++drawn[BattleController::GetRandomType(random, weights)];
    // Weights 1 and 3 give the second kind 3 / (1 + 3) = 0.75. Over 4000 draws the standard
    // deviation is about 0.007, so 0.03 leaves more than four of them, and the fixed seed makes
    // the result repeatable.
    EXPECT_NEAR(drawn[EnemyType::RedShard] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(drawn[EnemyType::ShardBoss], 0);
    // A kind of weight 0 after another is never drawn but by an exact tie; all zero: the first key.
    EXPECT_EQ(BattleController::GetRandomType(random, {{EnemyType::BlueShard, 0}, {EnemyType::RedShard, 0}}),
              EnemyType::BlueShard);
}

TEST(BattleFormulas, TypeDrawWalksTheLevelFilesKeyOrder) {
    // The same seed over the same weights listed the other way round: the first listed kind takes the low draws.
    Game::GameWaweData wave;
    const auto read = Json::Read(R"({"EnemyCount": 1, "Enemies": {"RedShard": 1, "BlueShard": 1}})", wave);
    ASSERT_TRUE(read) << read.Error();
    // The prediction below relies on RedShard being first. A map sorted by key or a reader that
    // reorders the entries would stop the test here rather than give confusing mismatches.
    ASSERT_EQ(wave.Enemies.begin()->first, EnemyType::RedShard);
    for (std::uint64_t seed = 0; seed < 16; ++seed) {
        GameplayRandom draw(seed);
        // A twin generator with the same seed reveals the number the controller is about to draw.
        // The weights add up to 2, so 0.7 falls in the first kind's share and gives RedShard,
        // while 1.3 gives BlueShard. This holds only while GetRandomType makes that same draw over
        // the total weight first.
        const float r = draw.Range(0.0F, 2.0F);
        GameplayRandom random(seed);
        EXPECT_EQ(BattleController::GetRandomType(random, wave.Enemies),
                  r <= 1 ? EnemyType::RedShard : EnemyType::BlueShard)
            << seed;
    }
}

// A battle built by code: the controller beside the hero, a level made by the test.
class Battle : public BattleField {
protected:
    Battle() {
        game->BattlePlayerStats.DodgeChance.Value = -1;
        game->BattlePlayerStats.Health.Value = 1e9F;  // the enemies' blows never decide these battles
        // The base fixture already made the complete and lose signals; this one has to exist
        // before the subscription below and before Begin passes it on.
        wawes = std::make_shared<Game::WaweStartedSignal>();
        connections.push_back(complete->Subscribe([this] { ++completes; }));
        connections.push_back(lose->Subscribe([this] { ++loses; }));
        connections.push_back(wawes->Subscribe([this](const Game::WaweOptions& options) {
            started.push_back(options);
            startTimes.push_back(Engine::Time::TimeSinceStart());
        }));
    }

    // `waves` waves of `count` enemies, `dely` apart.
    static std::shared_ptr<Game::Level> MakeLevel(int id, int waves, int count, float dely, int start = 1) {
        auto level = std::make_shared<Game::Level>();
        level->Id = id;
        for (int i = 0; i < waves; ++i) {
            Game::GameWaweData wave;
            wave.EnemyCount = count;
            // Two kinds of equal weight leave the choice to the seeded source, so tests count
            // enemies without relying on which kind appears.
            wave.Enemies[EnemyType::BlueShard] = 1;
            wave.Enemies[EnemyType::RedShard] = 1;
            wave.Dely = dely;
            level->Data.Wawes.push_back(wave);
        }
        level->Data.WawesCount = waves;
        // The absolute number of a level's first wave. With 10, the third wave is worked out as
        // wave 12.
        level->Data.StartWaweNumber = start;
        // The one-star wave is the second, which decides whether the hero's fall counts as a win.
        // Ids 1 and 2 keep bosses out; from id 3 on, these thresholds would also bring them in.
        level->Data.WawesForOneStar = 2;
        level->Data.WawesForTwoStar = 3;
        level->Data.WawesForThreeStar = 4;
        return level;
    }

    BattleController& Begin(std::shared_ptr<Game::Level> level) {
        game->LevelData = std::move(level);
        Engine::Node& node = Field().CreateChild("BattleController");
        // The node stays inactive until the dependencies, the hero and the spawn radius are set,
        // so the controller never becomes active half built.
        node.SetActive(false);
        controller = &node.AddComponent<BattleController>();
        controller->Construct(game, random, player, complete, lose, enemies,
                              Inject::Optional<Game::PopDamageView::Factory>(popups), wawes);
        controller->SetHero(*hero);
        controller->SetSpawnRadius(4);
        node.SetActive(true);
        Step();  // it starts at the next frame's start point
        return *controller;
    }

    // Dead enemies stay in the pool for reuse, so the pool's size says how many were made and only
    // this count says how many still fight.
    int Alive() const {
        int alive = 0;
        for (const auto& enemy : game->EnemiesPool) alive += enemy && enemy->IsAlive() ? 1 : 0;
        return alive;
    }

    // Kills through ordinary damage, so rewards and the win check run as they would in play. The
    // blow is far above the 500 health of wave 50.
    void KillAll() {
        for (const auto& enemy : game->EnemiesPool)
            if (enemy && enemy->IsAlive()) enemy->ApplyDamage(1e6F);
    }

    ApplicationSettings settings;
    ProfileClock clock;
    std::shared_ptr<Player> player = std::make_shared<Player>(settings, clock);
    std::shared_ptr<Game::WaweStartedSignal> wawes;
    std::vector<Engine::Connection> connections;
    // Set by Begin and replaced by the next call; usable only while that battle's node exists.
    BattleController* controller = nullptr;
    int completes = 0;
    int loses = 0;
    std::vector<Game::WaweOptions> started;
    std::vector<double> startTimes;
};

TEST_F(Battle, StartFillsTheHeroGrantsEssenceAndStartsWavesAfterTheirDelay) {
    game->CurrentHealth = 3;
    game->EssentionCurrency = 5;
    Begin(MakeLevel(1, 3, 2, 1.5F, 10));
    EXPECT_FLOAT_EQ(game->CurrentHealth, game->SummaryHealth());
    EXPECT_FLOAT_EQ(game->EssentionCurrency, 40);
    EXPECT_TRUE(hero->IsAlive());
    // The first wave is due at 1.5 seconds: at 1.4 nothing may have started, at 1.6 exactly one
    // wave has.
    RunFor(1.4);
    EXPECT_TRUE(started.empty());
    RunFor(0.2);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].WaweNumber, 1);
    EXPECT_FLOAT_EQ(started[0].WaweTime, 20);
    // Absolute wave 10: the worked values.
    EXPECT_NEAR(started[0].EnemyHealth, 20, 1e-4);
    EXPECT_NEAR(started[0].EnemyDamage, 5.91, 1e-4);
    EXPECT_EQ(game->CurrentWaweNumber, 1);
    // Each delay runs from the previous wave's start.
    RunFor(3.1);
    ASSERT_EQ(started.size(), 3u);
    // A wave can only start on a frame, and a frame lasts about 0.017 seconds, so the tolerance is
    // just over one frame.
    EXPECT_NEAR(startTimes[1] - startTimes[0], 1.5, 0.02);
    EXPECT_NEAR(startTimes[2] - startTimes[1], 1.5, 0.02);
    EXPECT_EQ(started[2].WaweNumber, 3);
    EXPECT_NEAR(started[2].EnemyHealth, BattleController::EnemyHealth(12), 1e-4);
    RunFor(10);
    EXPECT_EQ(started.size(), 3u);  // the routine ended with the level's waves
}

TEST_F(Battle, EnemiesAppearOnTheUpperHalfCircleWithinTheWaveTime) {
    game->WaweTime = 4;
    Begin(MakeLevel(1, 1, 12, 0));
    RunFor(0.05);
    const int early = static_cast<int>(game->EnemiesPool.size());
    // Three frames into a four-second wave some enemies must still be outstanding, which shows
    // they are spread over the wave time.
    EXPECT_LT(early, 12);
    // Placed where they appear, before the joint has pulled them far.
    std::vector<Engine::Vector3> placed;
    // Four seconds of frames at 60 a second, plus ten to spare for the last placement.
    for (int frame = 0; frame < 60 * 4 + 10; ++frame) {
        const std::size_t before = game->EnemiesPool.size();
        Step();
        // Nobody dies here, so no pool entry is reused and whatever lies past the old size
        // appeared in this frame.
        for (std::size_t i = before; i < game->EnemiesPool.size(); ++i)
            placed.push_back(game->EnemiesPool[i]->GetNode().WorldPosition());
    }
    EXPECT_EQ(game->EnemiesPool.size(), 12u);
    EXPECT_EQ(placed.size(), 12u - static_cast<std::size_t>(early));
    for (const Engine::Vector3& at : placed) {
        // Begin sets the spawn radius to 4 and the hero stands at the origin, so the distance from
        // the origin is the radius.
        EXPECT_NEAR(std::sqrt(at.x * at.x + at.y * at.y), 4, 0.05);
        EXPECT_GE(at.y, -0.01);
    }
    EXPECT_EQ(Alive(), 12);
}

TEST_F(Battle, KillsPayEssenceAndSometimesHardCurrencyAndTheLastOneWinsOnce) {
    Begin(MakeLevel(1, 2, 30, 0, 10));
    // Both waves start without delay and place their enemies over 20 seconds, so all 60 are there
    // after 20.5.
    RunFor(20.5);
    ASSERT_EQ(game->EnemiesPool.size(), 60u);
    const int hardBefore = player->HardCurrency();
    const float essenceBefore = game->EssentionCurrency;
    // Wave 1's enemies were made before any wave started (c = 0), wave 2's after one (c = 1).
    std::map<float, int> rewards;
    // Exact float keys work because the expected values come from the same function with the same
    // arguments.
    for (const auto& enemy : game->EnemiesPool) ++rewards[enemy->Stats().EssentionReward];
    EXPECT_EQ(rewards, (std::map<float, int>{{BattleController::EssenceReward(0), 30},
                                             {BattleController::EssenceReward(1), 30}}));
    float paidEssence = 0;
    // Stops one short of the 60 enemies, so the win can be tied to the last kill alone.
    for (int i = 0; i < 59; ++i) {
        Game::BaseEnemy& enemy = *game->EnemiesPool[static_cast<std::size_t>(i)];
        paidEssence += enemy.Stats().EssentionReward;
        enemy.ApplyDamage(1e6F);
    }
    EXPECT_EQ(controller->EnemiesKilled(), 59);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(game->EssentionCurrency - essenceBefore, paidEssence, 1e-3);
    // Lucky kills pay 4 each (the level starts at wave 10), into the level's sum and the player's purse.
    const int paid = player->HardCurrency() - hardBefore;
    EXPECT_EQ(paid % 4, 0);
    // Strictly between nothing and 59 * 4 = 236, so some kills paid and some did not. Two lucky
    // kills, for example, would pay 8.
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 59 * 4);
    EXPECT_FLOAT_EQ(game->SumCurrencyReward, static_cast<float>(paid));
    game->EnemiesPool.back()->ApplyDamage(1e6F);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(loses, 0);
    EXPECT_TRUE(controller->ResultReported());
}

TEST_F(Battle, DeadEnemiesAreReusedForLaterWaves) {
    // A wave time of 0 places a whole wave at once, so the pool can be checked half a second after
    // each start.
    game->WaweTime = 0;
    Begin(MakeLevel(1, 3, 4, 1));
    RunFor(1.5);
    ASSERT_EQ(game->EnemiesPool.size(), 4u);
    KillAll();
    RunFor(1.0);
    EXPECT_EQ(game->EnemiesPool.size(), 4u);
    // The second wave took its four enemies from the dead ones; the factory was not called again.
    EXPECT_EQ(enemiesMade, 4);
    EXPECT_EQ(Alive(), 4);
    game->EnemiesPool[1]->ApplyDamage(1e6F);
    RunFor(1.0);
    EXPECT_EQ(game->EnemiesPool.size(), 7u);  // one reused, three new
    EXPECT_EQ(Alive(), 7);
}

TEST_F(Battle, TheHerosFallLosesBeforeTheOneStarWaveAndWinsFromIt) {
    struct Case {
        int wavesStarted;
        int completes;
        int loses;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{2, 1, 0}}) {
        SCOPED_TRACE(c.wavesStarted);
        // Both cases run in one fixture, so the counters and the parts of the game record the
        // first battle changed are reset before the second.
        completes = loses = 0;
        started.clear();
        game->CurrentWaweNumber = 0;
        game->EnemiesPool.clear();
        BattleController& battle = Begin(MakeLevel(1, 4, 1, 1));
        RunFor(1.0 * c.wavesStarted + 0.5);
        ASSERT_EQ(game->CurrentWaweNumber, c.wavesStarted);
        hero->Die();
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(loses, c.loses);
        // No further wave, no second report.
        RunFor(5);
        EXPECT_EQ(static_cast<int>(started.size()), c.wavesStarted);
        KillAll();
        hero->Die();
        EXPECT_EQ(completes + loses, 1);
        // The old controller goes before the next pass, so only one at a time works on the shared
        // record.
        Engine::Destroy(battle.GetNode());
        Step();
    }
}

TEST_F(Battle, BossesJoinFromLevelThreeAndCountAsKills) {
    game->WaweTime = 0;
    auto level = MakeLevel(3, 3, 1, 1);
    // The second wave is made when one has started, so a threshold of 1 brings its boss. The other
    // thresholds lie beyond this level's three waves.
    level->Data.WawesForOneStar = 1;
    level->Data.WawesForTwoStar = 5;
    level->Data.WawesForThreeStar = 6;
    Begin(level);
    RunFor(1.5);
    EXPECT_EQ(game->EnemiesPool.size(), 1u);
    RunFor(1.0);
    ASSERT_EQ(game->EnemiesPool.size(), 3u);  // wave 2 brings a boss along
    int bosses = 0;
    for (const auto& enemy : game->EnemiesPool) {
        if (enemy->Stats().Type != EnemyType::ShardBoss) continue;
        ++bosses;
        // The second wave is absolute wave 2 here, and a boss is worked out one wave further, at
        // 3.
        EXPECT_NEAR(enemy->Stats().Health, 2 * BattleController::EnemyHealth(3), 1e-4);
        EXPECT_FLOAT_EQ(enemy->Stats().Speed, 0.6F);
    }
    EXPECT_EQ(bosses, 1);
    // Three regular enemies to kill: the boss and two regulars win before the third wave is fought.
    KillAll();
    EXPECT_EQ(completes, 1);
}

TEST_F(Battle, AfterTheResultNothingIsPaidPlacedOrReported) {
    game->WaweTime = 10;
    Begin(MakeLevel(1, 2, 10, 1.5F));
    RunFor(2);
    const std::size_t made = game->EnemiesPool.size();
    // At two seconds the first wave is still being placed and the second is not due, so there are
    // placements left for the defeat to cancel.
    ASSERT_LT(made, 20u);
    hero->Die();  // before the one-star wave: lost
    ASSERT_EQ(loses, 1);
    const float essence = game->EssentionCurrency;
    KillAll();
    RunFor(20);
    EXPECT_EQ(game->EnemiesPool.size(), made);
    EXPECT_FLOAT_EQ(game->EssentionCurrency, essence);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(loses, 1);
}

TEST_F(Battle, APauseFreezesWavesAndPlacements) {
    game->WaweTime = 2;
    Begin(MakeLevel(1, 2, 5, 1));
    // Frames keep running at scale 0 but game time stands still, so 30 seconds of them must not
    // use up the one-second delay.
    Engine::Time::SetTimeScale(0);
    RunFor(30);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(game->EnemiesPool.empty());
    Engine::Time::SetTimeScale(1);
    RunFor(1.05);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Battle, ALevelWithoutWavesNeverReports) {
    // With no enemies, the number killed equals the number to kill from the outset; that must not
    // count as a win.
    Begin(MakeLevel(1, 0, 0, 0));
    RunFor(30);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(game->EnemiesPool.empty());
    EXPECT_EQ(completes + loses, 0);
}

}  // namespace
}  // namespace Tidewell::Testing
