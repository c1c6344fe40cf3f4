// One frame of the real game scene on a 12 × 9 board level in the middle of a cascade, headless on virtual
// time, with the field view and the board's views: the bot launches, and only frames while pieces fall are
// timed. Nothing is drawn (the headless target: the draw list is built), or the frame is drawn off screen as
// well, at a phone's 720 × 1280 in the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/BoardSignals.h"
#include "board/BotMode.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/StartGameOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "game_ui/StartGamePlateView.h"
#include "level/Scene/GameScene.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Tidewell;

constexpr int Width = 12;
constexpr int Height = 9;
constexpr int LevelId = 1002;

// Emitters on top, a free row, chips of four colours, a row of holes at the bottom that keeps the pieces on
// the board; every third column is two cells shorter, between two chips of one colour, so a launch into it
// matches them and the chips above them fall. A goal the bot does not reach while the bench runs.
std::string BoardText() {
    static const char* const Colors[] = {"red", "blue", "green", "yellow"};
    std::string rows;
    for (int r = 0; r < Height; ++r) {
        std::string row = "[";
        for (int c = 0; c < Width; ++c) {
            std::string cell = "{}";
            const bool shortColumn = c % 3 == 1;
            if (r == 0) {
                cell = R"({"emitter":true})";
            } else if (r == Height - 1) {
                cell = "null";
            } else if (r > 1 && !(shortColumn && r < 4)) {
                const int color = r == 3 ? (c / 3) % 4 : (c + 2 * r + 1) % 4;
                cell = std::string(R"({"element":{"kind":"chip","color":")") + Colors[color] + "\"}}";
            }
            row += (c > 0 ? "," : "") + cell;
        }
        rows += (r > 0 ? "," : "") + row + "]";
    }
    return R"({"wawes":[{"enemyCount":1,"enemies":{"blueShard":1},"dely":6000}],"wawesCount":1,)"
           R"("wawesForOneStar":1,"wawesForTwoStar":1,"wawesForThreeStar":1,"generator":[0,1,1,1,1,0,0],)"
           R"("fields":[{"width":)" +
           std::to_string(Width) + R"(,"height":)" + std::to_string(Height) + R"(,"cells":[)" + rows +
           R"(]}],"settings":{"moves":30},"tasks":[{"type":6,"data":{"type":2,"amount":100000}}]})";
}

class BoardScene {
public:
    explicit BoardScene(Render::RenderTarget target) {
        Engine::Log::SetConsole(false);
        _app = Testing::MakeApplication(_data.Path(), target);
        _app->Start();
        auto loaded = [this](const char* name) { return _app->GetRuntime().Scenes().GetScene(name) != nullptr; };
        for (int frame = 0;
             frame < 600 && (loaded(Application::PreloadingScene) || !(loaded("Game") || loaded("Lobby"))); ++frame)
            _app->GetRuntime().RunFrames(1);
        for (const char* name : {Application::PreloadingScene, "Game", "Lobby"})
            if (loaded(name)) _app->GetRuntime().Scenes().UnloadScene(name);
        _app->GetRuntime().RunFrames(2);
        auto* player = _app->Project().GetContainer()->Resolve<Player>().get();
        player->InfinityLivesEndTime = 0;
        player->SetHealth(5);
        const auto folder = _data.Path() / "Levels" / player->Chain();
        std::filesystem::create_directories(folder);
        (void)Engine::Files::WriteAtomic(folder / (std::to_string(LevelId) + "_0.json"), BoardText());
        auto levels = _app->Project().GetContainer()->Resolve<Game::ILevelDataManager>();
        auto task = levels->LoadLevelDataCachedAsync(LevelId, 0, player->Chain(), Game::LevelDataSource::Any);
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) _app->GetRuntime().RunFrames(1);
        if (!task.IsCompleted() || !task.Result()) return;
        _level = task.Result();
        Enter();
    }

    // The level anew, on the same seed.
    void Enter() {
        if (_container != nullptr) {
            _heard.Clear();
            _container = nullptr;
            _app->GetRuntime().Scenes().UnloadScene(Game::GameScene::Name);
            _app->GetRuntime().RunFrames(2);
            Engine::Time::SetTimeScale(1);
        }
        auto options = std::make_shared<Game::StartGameOptions>();
        options->LevelData = _level;
        options->LevelId = std::to_string(LevelId);
        options->BotMode = Game::BotMode::Chain;
        _app->Project().GetContainer()->Resolve<GameplayRandom>()->SetSeed(1);
        _app->Project().LoadScene(Game::GameScene::Name,
                                  [options](Inject::Container& container) { container.BindInstance(options); });
        _app->GetRuntime().RunFrames(1);
        auto& c = Testing::ContainerOf(*_app, Game::GameScene::Name);
        _game = c.Resolve<Game::Game>().get();
        _bubble = true;
        _plateAsked = _plateShown = false;
        _heard.Add(c.Resolve<Game::MoveMadeStartSignal>()->Subscribe([this](Render::Vector2) { _bubble = false; }));
        _heard.Add(c.Resolve<Game::MoveMadeContinueSignal>()->Subscribe([this] { _bubble = true; }));
        _heard.Add(c.Resolve<Game::ShowStartGamePlateSignal>()->Subscribe([this] { _plateAsked = true; }));
        _heard.Add(c.Resolve<Game::StartGamePlateShownSignal>()->Subscribe([this] { _plateShown = true; }));
        _container = &c;
    }
    ~BoardScene() {
        _heard.Clear();
        Engine::Time::SetTimeScale(1);
    }

    // Whether a frame draws its pixels (off screen), as a window would, or only builds its draw list.
    void Draw(bool draw) { _app->Graphics().System().SetDrawEveryFrame(draw); }

    bool Ready() const { return _container != nullptr; }
    bool Cascading() const { return _game->FallingElements > 0; }
    bool Decided() const { return _game->Finished; }

    // A frame; the scene's panels that another part of the game brings are answered when it has none.
    void Frame() {
        const bool plateDue = _plateAsked && !_plateShown, bubbleDue = !_bubble;
        _app->GetRuntime().RunFrames(1);
        if (plateDue && !_plateShown && !_container->TryResolve<Game::StartGamePlateView::Factory>())
            _container->Resolve<Game::StartGamePlateShownSignal>()->Fire();
        if (bubbleDue && !_bubble) _container->Resolve<Game::MoveMadeContinueSignal>()->Fire();
    }

private:
    TestKit::TempFolder _data{"game-board-bench"};
    std::unique_ptr<Application> _app;
    Inject::Container* _container = nullptr;
    Game::Game* _game = nullptr;
    std::shared_ptr<Game::Level> _level;
    Engine::ConnectionSet _heard;
    bool _bubble = true, _plateAsked = false, _plateShown = false;
};

void Cascade(benchmark::State& state, Render::RenderTarget target) {
    BoardScene scene(target);
    const bool drawn = target == Render::RenderTarget::Offscreen;
    if (!scene.Ready()) {
        state.SkipWithError("the board level does not load");
        return;
    }
    std::int64_t frames = 0, levels = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The next frame with pieces falling; a board that has none left (or is decided) starts again.
        for (int tries = 0; tries < 2 && !scene.Cascading(); ++tries) {
            for (int i = 0; i < 2000 && !scene.Cascading() && !scene.Decided(); ++i) scene.Frame();
            if (!scene.Cascading()) {
                scene.Enter();
                ++levels;
            }
        }
        const bool ready = scene.Cascading();
        scene.Draw(drawn);
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("no cascade");
            break;
        }
        scene.Frame();
        state.PauseTiming();
        scene.Draw(false);
        state.ResumeTiming();
        ++frames;
    }
    state.counters["levels"] = static_cast<double>(levels);
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_GameBoardCascadeFrameHeadless(benchmark::State& state) { Cascade(state, Render::RenderTarget::Null); }
// A fixed count of cascade frames: finding each takes far longer than timing it.
BENCHMARK(BM_GameBoardCascadeFrameHeadless)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_GameBoardCascadeFrameDrawn(benchmark::State& state) { Cascade(state, Render::RenderTarget::Offscreen); }
BENCHMARK(BM_GameBoardCascadeFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
