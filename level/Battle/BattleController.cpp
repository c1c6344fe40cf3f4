/*
 * Runs the battle from first wave to result. Start checks what was injected and starts the spawner
 * routine, which turns each wave into stats and leaves every enemy to a delayed routine of its own
 * that places it through the pool. A death comes back through the enemy's signal, pays its reward
 * and may reach the kill count that wins, while the hero's death goes to the losing side. Both
 * ends share _resultReported, which each routine checks again after a wait because the result can
 * arrive while it sleeps.
 */
#include "level/Battle/BattleController.h"

#include "board/Game.h"
#include "core/Random/LooksRandom.h"
#include "level/Battle/BattleChance.h"
#include "level/Battle/PlayerGameController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"

#include <cmath>
#include <string>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<BattleController> registration;

constexpr float StartingEssence = 35;

}  // namespace

// Wave 10 gives 25 + (5 - 10) = 20 health: the square term slows the growth in early waves and the
// cube overtakes it later.
float BattleController::EnemyHealth(float n) { return 2.5F * n + (0.005F * std::pow(n, 3.0F) - 0.1F * n * n); }

// Wave 10 gives 4 + (0.62 + 0.29) + 1 = 5.91 damage.
float BattleController::EnemyDamage(float n) { return 0.4F * n + (0.0062F * n * n + 0.00029F * std::pow(n, 3.0F)) + 1; }

// With 5 waves started the reward is (100 * 0.15 + 5) / 55 + 1, about 1.36 essence.
float BattleController::EssenceReward(int wavesStarted) {
    const auto c = static_cast<float>(wavesStarted);
    return ((c + 5) * (c + 5) * 0.15F + 5) / 55 + 1;
}

// The fraction is cut before the 2 is added, so a start wave of 10 gives 155 / 55 = 2.8, cut to 2,
// and pays 4; a start wave of 0 pays the minimum of 2.
int BattleController::HardCurrencyReward(int startWaweNumber) {
    const auto s = static_cast<float>(startWaweNumber);
    return static_cast<int>(std::trunc((std::pow(s, 3.0F) * 0.15F + 5) / 55)) + 2;
}

// With star waves 5, 10 and 15, a boss comes when 5, 10 or 15 waves have started, then at 20, 30
// and so on. The count excludes the wave being prepared, so 5 means the sixth wave.
bool BattleController::BossJoins(const LevelData& data, int levelId, int wavesStarted) {
    if (levelId < 3) return false;
    const int c = wavesStarted;
    return c == data.WawesForOneStar || c == data.WawesForTwoStar || c == data.WawesForThreeStar ||
           (c >= data.WawesForThreeStar && c % 10 == 0);
}

PlayerGameController* BattleController::Hero() const { return _hero.Get(); }

void BattleController::Start() {
    if (!_game || !_random || !_player || !_completeLevelSignal || !_loseLevelSignal || !_enemyFactory ||
        !_waweStartedSignal) {
        Engine::Log::Error("The battle of {0} was not injected", GetNode().Path());
        return;
    }
    // The hero is resolved before anything is subscribed or granted, so a battle without one
    // leaves the game's health and essence untouched.
    PlayerGameController* hero = _hero.Get();
    if (hero == nullptr) {
        Engine::Log::Error("The battle of {0} has no hero", GetNode().Path());
        return;
    }
    // A result reported by anyone (the battle, the level menu's exit, the developer panel) ends the battle.
    _onComplete = _completeLevelSignal->Subscribe([this] { _resultReported = true; }, ResultPriority);
    _onLose = _loseLevelSignal->Subscribe([this] { _resultReported = true; }, ResultPriority);
    _enemiesPool = &_game->EnemiesPool;
    _enemiesKilled = 0;
    _game->CurrentHealth = _game->SummaryHealth();
    _game->EssentionCurrency += StartingEssence;
    // The death handler is added before the hero is armed and the waves start, so no death can go
    // unheard.
    _heroDie = hero->OnDie.Add([this] { ProcessLose(); });
    hero->Initialize();
    _spawner = StartRoutine(EnemiesSpawner());
}

bool BattleController::Resting() const { return _resultReported; }

Engine::Routine BattleController::EnemiesSpawner() {
    if (!_game->LevelData) co_return;
    const Level& level = *_game->LevelData;
    const LevelData& data = level.Data;
    // The smaller of the declared and the held count bounds the loop, so a level that declares too
    // many waves logs an error and plays those it has.
    const int count = std::min<int>(data.WawesCount, static_cast<int>(data.Wawes.size()));
    if (count < data.WawesCount)
        Engine::Log::Error("Level {0} plays {1} waves but holds {2}", level.Id, data.WawesCount, data.Wawes.size());
    for (int i = 0; i < count; ++i) {
        const GameWaweData& wave = data.Wawes[static_cast<std::size_t>(i)];
        co_await Engine::WaitSeconds{wave.Dely};
        if (Resting()) co_return;
        // The absolute number drives the stats: a level starting at 10 gives its third wave (i =
        // 2) the strength of wave 12.
        const int absolute = data.StartWaweNumber + i;
        std::vector<EnemyStats> enemies = GenerateWaweEnemiesData(wave, absolute);
        for (EnemyStats& stats : enemies) {
            stats.StartPosition = SpawnPoint();
            const float dely = _random->Range(0.0F, _game->WaweTime);
            // The routine takes the stats by value and keeps them in its own frame, which it needs
            // because this vector is gone by the time a late enemy appears.
            StartRoutine(SpawnEnemy(stats, dely));
        }
        // CurrentWaweNumber still counts only earlier waves here; the boss rule and the essence
        // rewards both rely on it being raised last.
        if (BossJoins(data, level.Id, _game->CurrentWaweNumber)) {
            EnemyStats boss = GenerateWaweBossData(wave, absolute);
            boss.StartPosition = SpawnPoint();
            const float dely = _random->Range(0.0F, _game->WaweTime);
            StartRoutine(SpawnEnemy(boss, dely));
        }
        WaweOptions options;
        options.WaweNumber = i + 1;
        options.WaweTime = _game->WaweTime;
        // The announcement describes the regular enemies, which share their health and damage, so
        // the first one speaks for all. A wave without any keeps the default values.
        if (!enemies.empty()) {
            options.EnemyDamage = enemies.front().AttackDamage;
            options.EnemyHealth = enemies.front().Health;
        }
        _waweStartedSignal->Fire(options);
        _game->CurrentWaweNumber += 1;
    }
}

// Draws x evenly and solves the circle for y: radius 4 and x 2.4 give y 3.2. The clamp at 0 keeps
// a rounding error near the ends from giving the root of a negative number.
Engine::Vector3 BattleController::SpawnPoint() const {
    const float r = _spawnRadius;
    const float x = _random->Range(-r, r);
    return {x, std::sqrt(std::max(r * r - x * x, 0.0F)), 0};
}

Engine::Routine BattleController::SpawnEnemy(EnemyStats enemyStat, float dely) {
    co_await Engine::WaitSeconds{dely};
    // Nothing new comes onto the field behind the result window.
    if (Resting()) co_return;
    Place(enemyStat);
}

void BattleController::Place(const EnemyStats& stats) {
    PlayerGameController* hero = _hero.Get();
    if (hero == nullptr || _enemiesPool == nullptr) return;
    BaseEnemy* enemy = nullptr;
    // The first dead object in the pool is taken, so the pool grows only when every enemy in it is
    // alive.
    for (const auto& pooled : *_enemiesPool) {
        if (pooled && !pooled->IsAlive()) {
            enemy = pooled.Get();
            break;
        }
    }
    if (enemy == nullptr) {
        enemy = &_enemyFactory->Create();
        // The reward handler is connected only on creation. A reused enemy still has it, and
        // connecting again would pay and count one kill twice.
        _killConnections.push_back(enemy->OnEnemyDie.Add(
            [this](const EnemyStats& killed, BaseEnemy& who) { RewardForKillEnemy(killed, who); }));
        _enemiesPool->emplace_back(enemy);
    }
    enemy->GetNode().SetWorldPosition(stats.StartPosition);
    enemy->Initialize(stats, *hero);
}

std::vector<EnemyStats> BattleController::GenerateWaweEnemiesData(const GameWaweData& data,
                                                                  int absoluteWaweNumber) const {
    std::vector<EnemyStats> result;
    const auto n = static_cast<float>(absoluteWaweNumber);
    for (int i = 0; i < data.EnemyCount; ++i) {
        EnemyStats stats;
        // Only the kind differs within a wave, at the cost of one gameplay draw per enemy.
        stats.Type = GetRandomType(*_random, data.Enemies);
        stats.Health = EnemyHealth(n);
        stats.AttackDamage = EnemyDamage(n);
        stats.Armor = 0;
        stats.AttackSpeed = 1;
        stats.AttackRange = 0.1F;
        stats.CritChance = 1;
        stats.CritMultipler = 1;
        stats.DodgeChance = 5;
        stats.Speed = 0.7F;
        // The reward is fixed when the wave is generated, so a late kill pays by the enemy's own
        // wave and not by the current one.
        stats.EssentionReward = EssenceReward(_game->CurrentWaweNumber);
        result.push_back(stats);
    }
    return result;
}

EnemyStats BattleController::GenerateWaweBossData(const GameWaweData& data, int absoluteWaweNumber) const {
    (void)data;
    // The boss is rated one wave ahead. In absolute wave 9 it uses the formulas at 10: 2 * 20 = 40
    // health and 1.5 * 5.91, about 8.9 damage.
    const auto b = static_cast<float>(absoluteWaweNumber + 1);
    EnemyStats stats;
    stats.Type = EnemyType::ShardBoss;
    stats.Health = 2 * EnemyHealth(b);
    stats.AttackDamage = 1.5F * EnemyDamage(b);
    stats.EssentionReward = 1.5F * EssenceReward(_game->CurrentWaweNumber);
    stats.Speed = 0.6F;
    stats.Armor = 0;
    stats.AttackSpeed = 1;
    stats.AttackRange = 0.1F;
    stats.CritChance = 1;
    stats.CritMultipler = 1;
    stats.DodgeChance = 5;
    return stats;
}

// Walks the running sum of the weights until it reaches the draw. With weights 1 and 3, a draw of
// 0.8 takes the first kind and 2.5 the second. The map's order decides which kind a draw means, so
// reordering it changes seeded battles. An empty map gives BlueShard.
EnemyType BattleController::GetRandomType(GameplayRandom& random, const Json::OrderedMap<float, EnemyType>& enemies) {
    float sum = 0;
    for (const auto& [type, weight] : enemies) sum += weight;
    const float r = random.Range(0.0F, sum);
    float running = 0;
    for (const auto& [type, weight] : enemies) {
        running += weight;
        if (running >= r) return type;
    }
    return EnemyType::BlueShard;
}

int BattleController::EnemiesToKill() const {
    int sum = 0;
    if (_game->LevelData)
        for (const GameWaweData& wave : _game->LevelData->Data.Wawes) sum += wave.EnemyCount;
    return sum;
}

void BattleController::RewardForKillEnemy(const EnemyStats& stats, BaseEnemy& enemy) {
    // After the result nothing is paid or counted: the result window shows the level as it ended.
    if (Resting()) return;
    _game->EssentionCurrency += stats.EssentionReward;
    _enemiesKilled += 1;
    // The draws 0 to 10 pass, 11 of 101, so about one kill in nine pays hard currency.
    if (BattleChance::Draw(*_random) <= 10) {
        const int start = _game->LevelData ? _game->LevelData->Data.StartWaweNumber : 0;
        const int amount = HardCurrencyReward(start);
        // The amount goes to two places: the level's running sum and the player's account.
        _game->SumCurrencyReward += static_cast<float>(amount);
        _player->AccrueHardCurrency(amount);
        if (_textFactory) {
            LooksRandom& looks = LooksRandom::Shared();
            const float dx = looks.Range(-0.4F, 0.4F);
            const float dy = looks.Range(-0.4F, 0.4F);
            PopDamageView& popup = _textFactory->Create();
            popup.GetNode().SetWorldPosition(enemy.GetNode().WorldPosition() + Engine::Vector3{dx, dy, 0});
            popup.SetFontSize(7);
            popup.Initialize("<sprite name=\"currency_soft\"><color=#40D8FF> +" + std::to_string(amount));
        }
    }
    // The win is checked last, because once the result is reported this method pays nothing and
    // the final kill would lose its reward.
    if (_enemiesKilled >= EnemiesToKill()) ProcessWin();
}

void BattleController::ProcessWin() {
    if (Resting()) return;
    // This stops further waves only. Enemies already waiting in SpawnEnemy wake up, see the result
    // and leave.
    StopRoutine(_spawner);
    // Set before the signal fires, so a listener that leads back into ProcessWin or ProcessLose
    // finds the battle resting.
    _resultReported = true;
    _completeLevelSignal->Fire();
}

void BattleController::ProcessLose() {
    if (Resting()) return;
    StopRoutine(_spawner);
    _resultReported = true;
    // With one star at 5 waves, falling after 4 have started loses the level and falling after 5
    // completes it.
    if (_game->CurrentWaweNumber < (_game->LevelData ? _game->LevelData->Data.WawesForOneStar : 0))
        _loseLevelSignal->Fire();
    else _completeLevelSignal->Fire();
}

}  // namespace Tidewell::Game
