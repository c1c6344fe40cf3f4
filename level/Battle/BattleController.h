#pragma once
// The wave battle that decides a level. When its scene object starts it fills the hero's health, grants
// the starting essence, arms the hero and starts the wave routine: each wave waits its delay (game time,
// from the previous wave's start), gets stats from its absolute number, and places its enemies at random
// points of the upper half circle of radius _spawnRadius about the world origin, at random moments within
// the wave time, reusing dead enemy objects; from level 3 on the star waves and every tenth wave after the
// last star add a boss. Kills pay essence and, now and then, hard currency. The result is reported once:
// won when the kills reach the waves' enemy counts, or when the hero falls after the one-star wave started;
// lost when it falls earlier. Afterwards the battle rests: no further wave, placement or report.
// Every rule's draw (kinds, placements, moments, hard currency) is from the gameplay source, so a seeded
// battle replays; the currency popup's jitter is from the looks source.
// Scene settings: _hero (the hero's object), _spawnRadius (world units).
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "core/Views/View.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/EnemyStats.h"
#include "level/Battle/PlayerGameController.h"
#include "level/Effects/PopDamageView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/json/OrderedMap.h"
#include "platform/ui/ComponentRef.h"

#include <map>
#include <memory>
#include <vector>

namespace Tidewell::Game {

class Game;

class BattleController : public View, public Inject::Injectable<BattleController> {
public:
    INJECT_METHOD(std::shared_ptr<Tidewell::Game::Game> game, std::shared_ptr<GameplayRandom> random,
                  std::shared_ptr<Player> player, std::shared_ptr<CompleteLevelSignal> completeLevelSignal,
                  std::shared_ptr<LoseLevelSignal> loseLevelSignal, std::shared_ptr<BaseEnemy::Factory> enemyFactory,
                  Inject::Optional<PopDamageView::Factory> textFactory,
                  std::shared_ptr<WaweStartedSignal> waweStartedSignal) {
        _game = std::move(game);
        _random = std::move(random);
        _player = std::move(player);
        _completeLevelSignal = std::move(completeLevelSignal);
        _loseLevelSignal = std::move(loseLevelSignal);
        _enemyFactory = std::move(enemyFactory);
        _textFactory = std::move(textFactory);
        _waweStartedSignal = std::move(waweStartedSignal);
    }

    Engine::Routine EnemiesSpawner();
    Engine::Routine SpawnEnemy(EnemyStats enemyStat, float dely);
    std::vector<EnemyStats> GenerateWaweEnemiesData(const GameWaweData& data, int absoluteWaweNumber) const;
    EnemyStats GenerateWaweBossData(const GameWaweData& data, int absoluteWaweNumber) const;
    static EnemyType GetRandomType(GameplayRandom& random, const Json::OrderedMap<float, EnemyType>& enemies);
    void RewardForKillEnemy(const EnemyStats& stats, BaseEnemy& enemy);
    void ProcessWin();
    void ProcessLose();

    // The stat formulas of a regular enemy and of a boss, by absolute wave number and waves started.
    static float EnemyHealth(float n);
    static float EnemyDamage(float n);
    static float EssenceReward(int wavesStarted);
    // Hard currency a lucky kill pays in a level whose first absolute wave is s.
    static int HardCurrencyReward(int startWaweNumber);
    // Whether a boss joins the wave that starts after c waves.
    static bool BossJoins(const LevelData& data, int levelId, int wavesStarted);

    int EnemiesKilled() const { return _enemiesKilled; }
    bool ResultReported() const { return _resultReported; }
    PlayerGameController* Hero() const;
    float SpawnRadius() const { return _spawnRadius; }

    // The scene settings, for a battle built by code rather than from the scene's data.
    void SetHero(PlayerGameController& hero) { _hero.Set(&hero); }
    void SetSpawnRadius(float radius) { _spawnRadius = radius; }

    JSON_FIELDS(_hero, _spawnRadius)

protected:
    void Start() override;

private:
    // Above the result commands, so the battle rests before any of them runs.
    static constexpr int ResultPriority = 2000;

    // The start position of a placement on the half circle.
    Engine::Vector3 SpawnPoint() const;
    void Place(const EnemyStats& stats);
    int EnemiesToKill() const;
    bool Resting() const;

    std::shared_ptr<Tidewell::Game::Game> _game;
    std::shared_ptr<GameplayRandom> _random;
    std::shared_ptr<Player> _player;
    std::shared_ptr<CompleteLevelSignal> _completeLevelSignal;
    std::shared_ptr<LoseLevelSignal> _loseLevelSignal;
    std::shared_ptr<BaseEnemy::Factory> _enemyFactory;
    std::shared_ptr<PopDamageView::Factory> _textFactory;
    std::shared_ptr<WaweStartedSignal> _waweStartedSignal;

    UI::ComponentRef<PlayerGameController> _hero;
    float _spawnRadius = 4;

    std::vector<Engine::Ref<BaseEnemy>>* _enemiesPool = nullptr;
    int _enemiesKilled = 0;
    bool _resultReported = false;
    Engine::RoutineHandle _spawner;
    Engine::Connection _heroDie;
    Engine::Connection _onComplete;
    Engine::Connection _onLose;
    std::vector<Engine::Connection> _killConnections;
};

}  // namespace Tidewell::Game
