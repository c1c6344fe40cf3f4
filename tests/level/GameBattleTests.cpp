#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "board/WaweOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "level/Battle/AttackView.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/BattleController.h"
#include "level/Battle/PlayerGameController.h"
#include "level/Effects/EarthWaweEffect.h"
#include "level/Effects/EffectsFactory.h"
#include "level/Effects/FireExplosionEffect.h"
#include "level/Effects/PopDamageView.h"
#include "level/Scene/GameScene.h"
#include "platform/engine/Node.h"
#include "platform/inject/Injectable.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// The battle in the real game scene, on a level of the built-in chain.
class GameBattle : public GameSceneFixture {
protected:
    std::shared_ptr<Game::Level> BuiltInLevel(int id) {
        auto levels = app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, "main", Game::LevelDataSource::Any);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) app->GetRuntime().RunFrames(1);
        EXPECT_TRUE(task.IsCompleted());
        auto level = task.IsCompleted() ? task.Result() : nullptr;
        EXPECT_TRUE(level) << "level " << id;
        if (!level) return level;
        // As the level start does: the profile's stats and books.
        level->BasePlayerStats = player->Stats;
        level->EquipPlayerStats = player->GetEquipPlayerStats();
        level->BaseFireBookStats = player->FireBookStats;
        level->BaseEarthBookStats = player->EarthBookStats;
        level->BaseAirBookStats = player->AirBookStats;
        return level;
    }

    int PopupsOnField() {
        int count = 0;
        Engine::Scene* game = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name);
        for (Engine::Node* child : game->Find("Battle")->Children())
            count += child->GetComponent<Game::PopDamageView>() != nullptr ? 1 : 0;
        return count;
    }

    Game::BattleController* Controller() {
        Engine::Scene* game = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name);
        Engine::Node* node = game != nullptr ? game->Find("Battle") : nullptr;
        return node != nullptr ? node->GetComponent<Game::BattleController>() : nullptr;
    }

    // Enters the level and records each wave's start and each result report.
    // The scene's container is there one frame before the battle starts, which is then subscribed to.
    // Without views, the battle has nothing to see: its projectiles and effects (which carry the rules) are
    // bare objects with no picture, no popup is made, and the interface is switched off.
    void Play(std::shared_ptr<Game::Level> level, bool views = true) {
        auto options = OptionsFor(std::move(level));
        app->Project().LoadScene(Game::GameScene::Name, [this, options, views](Inject::Container& container) {
            container.BindInstance(options);
            if (!views) BindBareBattle(container);
        });
        app->GetRuntime().RunFrames(1);
        auto& c = Scene();
        battle.Add(c.Resolve<Game::LevelCompletedSignal>()->Subscribe([this] { ++recorded; }));
        battle.Add(c.Resolve<Game::LevelLoseSignal>()->Subscribe([this] { ++recorded; }));
        battle.Add(c.Resolve<Game::WaweStartedSignal>()->Subscribe([this](const Game::WaweOptions& wave) {
            waves.push_back(wave);
            waveTimes.push_back(Engine::Time::TimeSinceStart());
            waveHealth.push_back(GameRecord().CurrentHealth);
        }));
        battle.Add(c.Resolve<Game::CompleteLevelSignal>()->Subscribe([this] { ++completeReports; }));
        battle.Add(c.Resolve<Game::LoseLevelSignal>()->Subscribe([this] { ++loseReports; }));
        app->GetRuntime().RunFrames(1);
        if (!views) app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->Find("UI")->SetActive(false);
        startTime = Engine::Time::TimeSinceStart();
    }

    // Bound for the battle's own objects, ahead of the scene's view factories.
    template <class T>
    std::shared_ptr<Game::ViewFactory<T>> Bare(Inject::Container& container) {
        return std::make_shared<Game::ViewFactory<T>>([this, &container]() -> T& {
            Engine::Node* root = app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->Find("Battle");
            Engine::Node& node = root->CreateChild(Inject::TypeName<T>());
            T& made = node.AddComponent<T>();
            Inject::InjectNode(container, node);
            return made;
        });
    }
    void BindBareBattle(Inject::Container& container) {
        container.BindInstance(Bare<Game::AttackView>(container)).WhenInjectedInto<Game::PlayerGameController>();
        auto effects = std::make_shared<Game::EffectsFactory>(Bare<Game::FireExplosionEffect>(container),
                                                              Bare<Game::EarthWaweEffect>(container));
        container.BindInstanceAs<Game::BaseEffect::Factory>(effects).WhenInjectedInto<Game::BaseEnemy>();
        container.BindInstanceAs<Game::BaseEffect::Factory>(effects).WhenInjectedInto<Game::EarthWaweEffect>();
        // No popup factory for those that make popups.
        container.BindInstance(std::shared_ptr<Game::PopDamageView::Factory>()).WhenInjectedInto<Game::BaseEnemy>();
        container.BindInstance(std::shared_ptr<Game::PopDamageView::Factory>())
            .WhenInjectedInto<Game::BattleController>();
    }

    // Runs until the level's result (at most `seconds` of game time).
    bool RunToResult(double seconds) {
        for (double t = 0; t < seconds && completeReports + loseReports == 0; t += 1) Run(1);
        return completeReports + loseReports > 0;
    }

    void TearDown() override {
        battle.Clear();
        GameSceneFixture::TearDown();
    }

    struct Outcome {
        int completes;
        int loses;
        int kills;
        int waves;
        float essence;
        float currency;
        float health;
        std::int64_t frame;
        friend bool operator==(const Outcome&, const Outcome&) = default;
    };
    Outcome Summary() {
        Game::Game& game = GameRecord();
        return {completeReports,
                loseReports,
                Controller()->EnemiesKilled(),
                game.CurrentWaweNumber,
                game.EssentionCurrency,
                game.SumCurrencyReward,
                game.CurrentHealth,
                resultFrame};
    }

    Engine::ConnectionSet battle;
    std::vector<Game::WaweOptions> waves;
    std::vector<double> waveTimes;
    std::vector<float> waveHealth;  // the hero's at each wave's start
    double startTime = 0;
    int completeReports = 0;
    int loseReports = 0;
    int recorded = 0;  // results recorded by the scene
    std::int64_t resultFrame = 0;
};

TEST_F(GameBattle, LevelOneIsFoughtWaveByWaveAndDecidedOnce) {
    SeedGameplay(11);
    auto level = BuiltInLevel(1);
    ASSERT_TRUE(level);
    const Game::LevelData& levelData = level->Data;
    ASSERT_GE(levelData.WawesCount, 3);
    ASSERT_EQ(levelData.Wawes[0].Dely, 0);
    Play(level);
    Game::BattleController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->Hero(), nullptr);
    EXPECT_TRUE(controller->Hero()->IsAlive());
    // The first wave, without delay, comes with the battle's start.
    Run(0.05);
    EXPECT_EQ(GameRecord().CurrentWaweNumber, 1);
    EXPECT_FLOAT_EQ(GameRecord().EssentionCurrency, 35);
    // Its enemies appear within the wave time on the upper half circle, with the worked stats of its number.
    Run(GameRecord().WaweTime);
    auto& pool = GameRecord().EnemiesPool;
    ASSERT_FALSE(pool.empty());
    int alive = 0;
    for (const auto& enemy : pool) alive += enemy->IsAlive() ? 1 : 0;
    // Dead enemies are placed again: every placement is alive or killed.
    EXPECT_EQ(alive + controller->EnemiesKilled(), levelData.Wawes[0].EnemyCount);
    const auto n = static_cast<float>(levelData.StartWaweNumber);
    for (const auto& enemy : pool) {
        const Engine::Vector3 from = enemy->Stats().StartPosition;
        EXPECT_NEAR(std::sqrt(from.x * from.x + from.y * from.y), controller->SpawnRadius(), 1e-3);
        EXPECT_GE(from.y, 0);
        EXPECT_NEAR(enemy->Stats().Health, Game::BattleController::EnemyHealth(n), 1e-4);
        EXPECT_NEAR(enemy->Stats().AttackDamage, Game::BattleController::EnemyDamage(n), 1e-4);
        EXPECT_NEAR(enemy->Stats().EssentionReward, Game::BattleController::EssenceReward(0), 1e-5);
    }
    // The next waves each come their delay after the previous one's start.
    ASSERT_TRUE(RunToResult(60 * 30));
    EXPECT_EQ(completeReports + loseReports, 1);
    ASSERT_GE(waves.size(), 2u);
    EXPECT_EQ(waves[0].WaweNumber, 1);
    EXPECT_NEAR(waves[0].EnemyHealth, Game::BattleController::EnemyHealth(n), 1e-4);
    EXPECT_NEAR(waveTimes[0] - startTime, 0, 0.05);
    for (std::size_t i = 1; i < waveTimes.size(); ++i) {
        EXPECT_EQ(waves[i].WaweNumber, static_cast<int>(i) + 1);
        EXPECT_NEAR(waveTimes[i] - waveTimes[i - 1], levelData.Wawes[i].Dely, 0.05) << i;
    }
    if (loseReports == 1) {
        EXPECT_LT(GameRecord().CurrentWaweNumber, levelData.WawesForOneStar);
    }
    // The result window pauses the game; the battle stays quiet behind it, and reports nothing more.
    const Outcome decided = Summary();
    Run(30);
    EXPECT_EQ(Summary(), decided);
    EXPECT_EQ(recorded, 1);
}

TEST_F(GameBattle, TheSameSeedReplaysTheSameBattle) {
    std::vector<Outcome> outcomes;
    for (int run = 0; run < 2; ++run) {
        auto level = BuiltInLevel(3);
        ASSERT_TRUE(level);
        SeedGameplay(2026);
        completeReports = loseReports = recorded = 0;
        Play(level);
        const std::int64_t first = Engine::Time::FrameCount();
        ASSERT_TRUE(RunToResult(60 * 30));
        resultFrame = Engine::Time::FrameCount() - first;
        outcomes.push_back(Summary());
        Restart();
        waves.clear();
        waveTimes.clear();
        waveHealth.clear();
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_GT(outcomes[0].kills, 0);
}

TEST_F(GameBattle, APauseFreezesTheFieldButNotTheBlowsOfEnemiesAtTheHero) {
    SeedGameplay(5);
    auto level = BuiltInLevel(1);
    ASSERT_TRUE(level);
    // A hero that neither shoots nor falls: enemies gather at it.
    level->BasePlayerStats.AttackRange.Value = 0;
    level->BasePlayerStats.Health.Value = 1e6F;
    level->BasePlayerStats.HpRegen.Value = 0;
    Play(level);
    Run(level->Data.Wawes[0].Dely + GameRecord().WaweTime + 15);
    ASSERT_FALSE(GameRecord().EnemiesPool.empty());
    const int wavesBefore = GameRecord().CurrentWaweNumber;
    const std::size_t enemiesBefore = GameRecord().EnemiesPool.size();
    std::vector<Engine::Vector3> positions;
    for (const auto& enemy : GameRecord().EnemiesPool) positions.push_back(enemy->GetNode().WorldPosition());
    const float health = GameRecord().CurrentHealth;
    int blows = 0;
    Engine::Connection struck =
        Controller()->Hero()->OnAttackAccept.Add([&blows](const Game::AttackData&) { ++blows; });
    Engine::Connection dodged = Controller()->Hero()->OnDodge.Add([&blows] { ++blows; });
    Fire<SetPauseStateSignal>(true);
    Run(60);
    EXPECT_EQ(GameRecord().CurrentWaweNumber, wavesBefore);
    EXPECT_EQ(GameRecord().EnemiesPool.size(), enemiesBefore);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Engine::Vector3 at = GameRecord().EnemiesPool[i]->GetNode().WorldPosition();
        EXPECT_NEAR(at.x, positions[i].x, 1e-4);
        EXPECT_NEAR(at.y, positions[i].y, 1e-4);
    }
    // Sixty real seconds of blows from every enemy at the hero: one a second each.
    int atHero = 0;
    for (const auto& enemy : GameRecord().EnemiesPool)
        atHero += enemy->IsAlive() && Controller()->Hero()->GetPhysicDistance(*enemy->Collider()) <= 0.1F ? 1 : 0;
    ASSERT_GT(atHero, 0);
    EXPECT_GE(blows, 59 * atHero);
    EXPECT_LE(blows, 61 * atHero);
    EXPECT_LE(GameRecord().CurrentHealth, health);
    Fire<SetPauseStateSignal>(false);
}

// Everything a player notices of a level played to its result.
struct Replay {
    bool won = false;
    bool lost = false;
    int kills = 0;
    float essence = 0;
    float currency = 0;
    int hardCurrency = 0;
    int waves = 0;
    int stars = 0;
    std::vector<std::string> items;
    std::vector<float> healthAtWaves;
    std::vector<float> healthEverySecond;
    std::int64_t frames = 0;
    friend bool operator==(const Replay&, const Replay&) = default;
};

void PrintTo(const Replay& r, std::ostream* out) {
    *out << (r.won    ? "won"
             : r.lost ? "lost"
                      : "undecided")
         << ", " << r.kills << " kills, essence " << r.essence << ", currency " << r.currency << " (profile "
         << r.hardCurrency << "), " << r.waves << " waves, " << r.stars << " stars, " << r.frames << " frames, items:";
    for (const std::string& item : r.items) *out << " " << item;
    *out << ", health at waves:";
    for (float health : r.healthAtWaves) *out << " " << health;
}

// The rules draw from the gameplay source alone: a seeded level plays out the same whether its views (popups,
// pictures, the interface) are there to draw from the looks source or not.
TEST_F(GameBattle, ASeededLevelReplaysTheSameWithAndWithoutItsViews) {
    constexpr std::uint64_t Seed = 2031;
    std::vector<Replay> replays;
    for (const bool views : {true, false}) {
        SCOPED_TRACE(views ? "with views" : "without views");
        auto level = BuiltInLevel(3);
        ASSERT_TRUE(level);
        // Every book in the battle: its chances (explosions, earth waves, air hits, triple shots) draw too.
        for (BattleMagicBook* book : std::initializer_list<BattleMagicBook*>{
                 &level->BaseFireBookStats, &level->BaseEarthBookStats, &level->BaseAirBookStats}) {
            book->IsActive = true;
            book->InBattleSlot = true;
        }
        SeedGameplay(Seed);
        completeReports = loseReports = recorded = 0;
        const int hardBefore = player->HardCurrency();
        Replay replay;
        Play(level, views);
        const std::int64_t first = Engine::Time::FrameCount();
        int popups = 0;
        for (int second = 0; second < 60 * 30 && completeReports + loseReports == 0; ++second) {
            Run(1);
            replay.healthEverySecond.push_back(GameRecord().CurrentHealth);
            popups += PopupsOnField();
        }
        ASSERT_EQ(completeReports + loseReports, 1);
        if (views) {
            EXPECT_GT(popups, 0);
        } else {
            EXPECT_EQ(popups, 0);
        }
        Run(1);  // the result's commands have run
        Game::Game& game = GameRecord();
        replay.won = completeReports == 1;
        replay.lost = loseReports == 1;
        replay.kills = Controller()->EnemiesKilled();
        replay.essence = game.EssentionCurrency;
        replay.currency = game.SumCurrencyReward;
        replay.hardCurrency = player->HardCurrency() - hardBefore;
        replay.waves = game.CurrentWaweNumber;
        replay.stars = game.GetStarsCount();
        replay.frames = Engine::Time::FrameCount() - first;
        replay.healthAtWaves = waveHealth;
        if (game.LevelResult)
            for (const auto& item : game.LevelResult->Items) {
                const bool book = item->Type == InventoryItemType::Book;
                const float damage = book ? 0 : static_cast<const EquipmentInventoryItem&>(*item).AttackDamage;
                replay.items.push_back(item->ItemFullName + " " + std::to_string(damage));
            }
        replays.push_back(replay);
        Restart();
        waves.clear();
        waveTimes.clear();
        waveHealth.clear();
    }
    ASSERT_EQ(replays.size(), 2u);
    EXPECT_GT(replays[0].kills, 0);
    EXPECT_GT(replays[0].currency, 0) << "no kill paid hard currency: the test shows too little";
    EXPECT_EQ(replays[0], replays[1]);
}

}  // namespace
}  // namespace Tidewell::Testing
