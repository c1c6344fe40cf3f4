// The wave battle in the real game scene, headless on virtual time with nothing drawn: one frame at the
// heaviest wave of the built-in chain (every enemy of it on the field, crowding a hero that neither shoots nor
// falls: the enemies' logic, the hero's scan and the physics of the crowd), and a whole level played from
// its start to its result, reported as simulated seconds per second of wall time, with the scene's interface
// (the heads-up display) or with it switched off.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/StartGameOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "level/Battle/BattleController.h"
#include "level/Scene/GameScene.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Tidewell;

// Drives one application through one level at a time: Level fetches an editable copy, Enter loads
// the scene with it, the caller runs frames, and Leave unloads the scene. Record works only
// between Enter and Leave, since it looks in the loaded scene's container.
class Battle {
public:
    Battle() {
        Engine::Log::SetConsole(false);
        _app = Testing::MakeApplication(_data.Path(), Render::RenderTarget::Null);
        _app->Start();
        auto loaded = [this](const char* name) { return _app->GetRuntime().Scenes().GetScene(name) != nullptr; };
        // Runs frames until the preloading scene has gone and either the game or the lobby is up;
        // the cap of 600 frames keeps a failed start from looping for ever.
        for (int frame = 0;
             frame < 600 && (loaded(Application::PreloadingScene) || !(loaded("Game") || loaded("Lobby"))); ++frame)
            _app->GetRuntime().RunFrames(1);
        // Whichever scene the start led to is removed, so Enter later loads the game scene afresh
        // with the caller's level.
        for (const char* name : {Application::PreloadingScene, "Game", "Lobby"})
            if (loaded(name)) _app->GetRuntime().Scenes().UnloadScene(name);
        _app->GetRuntime().RunFrames(2);
        _player = _app->Project().GetContainer()->Resolve<Player>().get();
        _player->InfinityLivesEndTime = 0;
        _player->SetHealth(5);
    }

    // Returns null when the load does not finish within 600 frames or gives no level, so callers
    // must check before using the result.
    std::shared_ptr<Game::Level> Level(int id) {
        auto levels = _app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(id, 0, "main", Game::LevelDataSource::Any);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) _app->GetRuntime().RunFrames(1);
        auto level = task.IsCompleted() ? task.Result() : nullptr;
        if (!level) return level;
        // The loaded level comes from a cache; the copy lets a benchmark rewrite its waves and
        // stats without changing what the next load returns.
        auto copy = std::make_shared<Game::Level>(*level);
        copy->BasePlayerStats = _player->Stats;
        copy->EquipPlayerStats = _player->GetEquipPlayerStats();
        return copy;
    }

    void Enter(std::shared_ptr<Game::Level> level, bool withInterface = true) {
        auto options = std::make_shared<Game::StartGameOptions>();
        options->LevelData = std::move(level);
        // The argument has been moved from by now, so the id is read through the options. The
        // level must not be null.
        options->LevelId = std::to_string(options->LevelData->Id);
        _app->Project().LoadScene(Game::GameScene::Name,
                                  [options](Inject::Container& container) { container.BindInstance(options); });
        _app->GetRuntime().RunFrames(1);
        auto& c = Testing::ContainerOf(*_app, Game::GameScene::Name);
        _results.Clear();
        _decided = false;
        // A win and a loss set the same flag, because a run only needs to know that the battle is
        // over.
        _results.Add(c.Resolve<Game::CompleteLevelSignal>()->Subscribe([this] { _decided = true; }));
        _results.Add(c.Resolve<Game::LoseLevelSignal>()->Subscribe([this] { _decided = true; }));
        _app->GetRuntime().RunFrames(1);
        // Done after the scene has run its first frames, so the interface is created in either
        // case and only its running is left out.
        if (!withInterface) _app->GetRuntime().Scenes().GetScene(Game::GameScene::Name)->Find("UI")->SetActive(false);
    }

    void Leave() {
        // The subscriptions are dropped before the scene that owns the signals' container is
        // unloaded.
        _results.Clear();
        _app->GetRuntime().Scenes().UnloadScene(Game::GameScene::Name);
        _app->GetRuntime().RunFrames(2);
        // The time scale is global, so a value left by one level would otherwise carry into the
        // next.
        Engine::Time::SetTimeScale(1);
    }

    void SeedGameplay(std::uint64_t seed) { _app->Project().GetContainer()->Resolve<GameplayRandom>()->SetSeed(seed); }
    Game::Game& Record() { return *Testing::ContainerOf(*_app, Game::GameScene::Name).Resolve<Game::Game>(); }
    Engine::Runtime& Runtime() { return _app->GetRuntime(); }
    bool Decided() const { return _decided; }

private:
    // Members are destroyed in reverse order: the connections go first, then the application, and
    // the data folder it uses last.
    TestKit::TempFolder _data{"battle-bench"};
    std::unique_ptr<Application> _app;
    Player* _player = nullptr;
    Engine::ConnectionSet _results;
    bool _decided = false;
};

// The wave with the most enemies among the waves the chain's levels play.
struct Heaviest {
    int level = 0;
    // Index into the level's own list, counted from 0, not the absolute wave number.
    int wave = 0;
    int enemies = 0;
};
// Levels that do not load are skipped. The comparison is strict, so the first of equal waves wins:
// counts of 12, 20 and 20 pick index 1.
Heaviest FindHeaviest(Battle& battle) {
    Heaviest found;
    for (int id = 1; id <= 199; ++id) {
        auto level = battle.Level(id);
        if (!level) continue;
        const auto& data = level->Data;
        // Bounded by both the declared count and the list's length: a count of 5 over a list of 3
        // reads indexes 0 to 2.
        for (int i = 0; i < data.WawesCount && i < static_cast<int>(data.Wawes.size()); ++i)
            if (data.Wawes[static_cast<std::size_t>(i)].EnemyCount > found.enemies)
                found = {id, i, data.Wawes[static_cast<std::size_t>(i)].EnemyCount};
    }
    return found;
}

void BM_BattleFrameAtTheHeaviestWave(benchmark::State& state) {
    Battle battle;
    const Heaviest heaviest = FindHeaviest(battle);
    auto level = battle.Level(heaviest.level);
    if (!level) {
        state.SkipWithError("no level");
        return;
    }
    // That wave alone, at its absolute number, against a hero that neither shoots nor falls.
    Game::GameWaweData wave = level->Data.Wawes[static_cast<std::size_t>(heaviest.wave)];
    wave.Dely = 0;
    // The start number moves on by the wave's index because the list is cut to one entry: a start
    // of 4 and index 2 give 6.
    level->Data.StartWaweNumber += heaviest.wave;
    level->Data.Wawes = {wave};
    level->Data.WawesCount = 1;
    level->BasePlayerStats.AttackRange.Value = 0;
    level->BasePlayerStats.Health.Value = 1e9F;
    battle.SeedGameplay(1);
    battle.Enter(level);
    battle.Runtime().RunFor(battle.Record().WaweTime + 15);  // all placed, crowding the hero
    // Iterations continue the same battle rather than restarting it, so each one times the next
    // frame of the crowd.
    for (auto _ : state) battle.Runtime().RunFrames(1);
    state.counters["enemies"] = static_cast<double>(battle.Record().EnemiesPool.size());
    state.counters["level"] = heaviest.level;
    battle.Leave();
}
BENCHMARK(BM_BattleFrameAtTheHeaviestWave)->Unit(benchmark::kMicrosecond);

void BM_WholeLevelHeadless(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const bool withInterface = state.range(1) != 0;
    Battle battle;
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto level = battle.Level(id);
        if (!level) {
            state.SkipWithError("no level");
            break;
        }
        // Seeded before entering, and with the same value each time, so random draws made while
        // the scene starts repeat too.
        battle.SeedGameplay(42);
        battle.Enter(level, withInterface);
        state.ResumeTiming();
        const double start = Engine::Time::TimeSinceStart();
        const auto began = std::chrono::steady_clock::now();
        // Stops at the result, or after 216,000 frames if none comes.
        for (int frame = 0; frame < 60 * 60 * 60 && !battle.Decided(); ++frame) battle.Runtime().RunFrames(1);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        simulated += Engine::Time::TimeSinceStart() - start;
        state.PauseTiming();
        battle.Leave();
        state.ResumeTiming();
    }
    state.counters["game_seconds"] = simulated / static_cast<double>(state.iterations());
    // Total simulated time over total wall time: 270 simulated seconds in 1.5 real ones give 180.
    // The guard avoids dividing by zero when no level was played.
    state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_WholeLevelHeadless)
    ->ArgNames({"level", "hud"})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
