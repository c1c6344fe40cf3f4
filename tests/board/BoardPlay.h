#pragma once
// A board level played headless from start to result: the game scene's board rows (set-up, the turn from the
// launch to rest, removals, obstacle steps, the main iteration with its goal and finish checks, the bot) bound
// in one container as the game scene binds them, in virtual time at 100 frames a second, over the real routine
// runner, a silent audio player and the board views' stand-in, which answers each view one frame later.
// The level comes from a drawn board (TextBoard) or from a level text (the game's own reader). Free of the test
// framework, so the benchmarks drive it too.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Bot/ActivateBotCommand.h"
#include "board/Bot/MakeMoveWithBotCommand.h"
#include "board/Format/LevelBoard.h"
#include "board/Format/LevelBoardReader.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/LevelSettingsReader.h"
#include "board/Tasks/CollectChipsTask.h"
#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "tests/board/BoardRows.h"
#include "tests/board/TextBoard.h"
#include "tests/core/ProfileClock.h"
#include "tests/support/BoardScene.h"
#include "tests/support/BoardViews.h"

namespace Tidewell::Game::Testing {

using Tidewell::Testing::RunnerOn;
using Tidewell::Testing::SilentAudioPlayer;
using Tidewell::Testing::UseBoardClock;

// How a level ended, if it did.
enum class PlayResult { None, Won, Lost };

class BoardPlay {
public:
    // Frames without a move, a fall or an answer, on an undecided level, after which the board stalls.
    static constexpr int StallFrames = 2000;
    static constexpr int FarGoal = 1000;

    explicit BoardPlay(std::uint64_t seed = 1) : random(std::make_shared<GameplayRandom>(seed)) {
        UseBoardClock();
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner = RunnerOn(root);
        auto audio = SilentAudioPlayer(root);
        settings->FallingLockTime = 0.1f;
        settings->Points.Chip = 10;
        settings->Points.ChipMultipliert = 5;
        settings->Points.Booster = 30;
        settings->Points.Pad = 50;
        settings->Points.Match3 = 20;
        settings->Points.Match4 = 30;
        settings->Points.Match5 = 50;
        player = std::make_shared<Player>(applicationSettings, clock);

        container.BindInstance(game);
        container.BindInstance(settings);
        container.BindInstance(player);
        container.BindInstance(std::shared_ptr<ApplicationSettings>(&applicationSettings, [](ApplicationSettings*) {}));
        container.BindInstance(random);
        container.BindInstanceAs<Audio::IAudioPlayer>(std::shared_ptr<Audio::IAudioPlayer>(audio));
        container.BindInstanceAs<IRoutineRunner>(runner);
        container.DeclareSignal<SavePlayerProfileSignal>();
        container.DeclareSignal<GameTickSignal>();
        BindBoardRows(container);
        container.Start();
        views.Listen(container);
        listeners.Add(Signal<NodeRemovedSignal>().Subscribe(
            [this](const std::shared_ptr<INode>&, const SlotPtr&, const RemoveElementOptions& options) {
                ++removed;
                disappeared += options.Disappear ? 1 : 0;
            }));
        listeners.Add(Signal<CompleteLevelSignal>().Subscribe([this] { result = PlayResult::Won; }));
        listeners.Add(Signal<LoseLevelSignal>().Subscribe([this] { result = PlayResult::Lost; }));
        // The goals panel: a collected piece has flown to its goal a frame later.
        listeners.Add(Signal<TaskCollectSignal>().Subscribe(
            [this](const std::shared_ptr<ITask>&, const std::shared_ptr<INode>&, const SlotPtr&, const Action& done) {
                ++collected;
                if (done) views.pending.push_back(done);
            }));
        // The moves panel: its move bubble arrives a frame after the move starts.
        listeners.Add(Signal<MoveMadeStartSignal>().Subscribe(
            [this](Render::Vector2) { views.pending.push_back([this] { Signal<MoveMadeContinueSignal>().Fire(); }); }));
        listeners.Add(Signal<StartElementEmitSignal>().Subscribe([this](const SlotPtr& slot) {
            launches.push_back(slot->Position);
            ++moves;
        }));
        runtime.Step();
    }

    ~BoardPlay() {
        listeners.Clear();
        views.StopListening();
        runner->StopAllRoutines();
    }
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    template <class S>
    S& Signal() {
        return *container.Resolve<S>();
    }

    // A drawn board, with its goals (without any, one far off, or the level would be won at once).
    void Draw(const std::vector<std::string>& rows, std::vector<std::shared_ptr<ITask>> tasks = {}) {
        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
        if (tasks.empty()) tasks.push_back(std::make_shared<CollectChipsTask>(FarGoal, ElementColor::Cyan));
        game->Tasks = std::move(tasks);
        game->Moves = FarGoal;
    }
    // A level text's board, settings and goals, as the level's loading reads them; false when it does not read.
    bool Read(const std::string& text, std::string* error = nullptr) {
        LevelBoard read;
        if (auto done = LevelBoardReader::ReadText(text, read); !done) {
            if (error) *error = done.Error();
            return false;
        }
        if (read.Patterns.empty()) return false;
        game->Field = read.Patterns.front().Field;
        game->ColorsQueue = read.Patterns.front().ColorsQueue;
        game->GeneratorWeights = read.Generator;
        game->Tasks = std::move(read.Tasks);
        game->LevelSettings = read.Settings;
        game->Moves = game->LevelSettings.Moves;
        return true;
    }

    // The level's set-up (goals, obstacles, the colour generator), then the board is ready for the first move.
    void Start() {
        if (!game->LevelData) {
            game->LevelData = std::make_shared<Level>();
            game->LevelData->Id = 1;
        }
        Signal<InitGameSignal>().Fire();
        game->Started = true;
        game->Prepared = true;
        Signal<RequestGameIterationSignal>().Fire();
    }
    void Bot(BotMode mode = BotMode::Single) { Signal<ActivateBotSignal>().Fire(mode); }
    // A player's launch from the emitter at the cell.
    void Launch(int x, int y) { Signal<StartElementEmitSignal>().Fire(game->Field->Item(x, y)); }

    // One frame: the engine's, the views' answers due, then the scene's tick.
    void Step() {
        runtime.Step();
        views.Answer();
        Signal<GameTickSignal>().Fire();
        ++frames;
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Frames until the board is at rest with nothing left to answer (false when it never comes to rest).
    bool Settle(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (AtRest()) {
                // One more frame, for an iteration asked at the very end.
                Step();
                if (AtRest()) return true;
            }
        }
        return false;
    }
    // Plays until the level is decided and settled, or `maxMoves` moves were made, or the board stalls:
    // no move and nothing moving on an undecided level for StallFrames frames.
    PlayResult Play(int maxMoves) {
        int quiet = 0;
        int lastMoves = moves;
        while (moves <= maxMoves) {
            Step();
            if (result != PlayResult::None && AtRest()) return result;
            if (moves != lastMoves || !AtRest()) {
                quiet = 0;
                lastMoves = moves;
            } else if (++quiet > StallFrames) {
                stalled = true;
                return PlayResult::None;
            }
        }
        return result;
    }

    // Nothing moves, nothing waits for an answer and no move is under way. A decided level keeps its move's
    // interface lock, and a level lost for want of a free emitter its animation too.
    bool AtRest() const {
        if (!views.Quiet() || game->ElementEmitted || game->MoveRemovals != 0 || game->FallingElements != 0)
            return false;
        return Decided() || (game->FieldAtRest() && !game->UILockedNow());
    }
    bool Decided() const { return game->Finished || result != PlayResult::None; }
    // The per-move counters that must all be back to 0 once the board is at rest, by name.
    std::vector<std::pair<std::string, int>> Counters() const {
        return {{"FallingElements", game->FallingElements},     {"FallingEscorts", game->FallingEscorts},
                {"FallingDestroyers", game->FallingDestroyers}, {"MoveTasks", game->MoveTasks},
                {"MoveRemovals", game->MoveRemovals},           {"ElementEmitted", game->ElementEmitted ? 1 : 0},
                {"UILocked", game->UILockedNow() ? 1 : 0},      {"Pending", static_cast<int>(views.pending.size())}};
    }
    std::vector<std::string> Pieces() const { return Testing::Draw(*game->Field); }

    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::shared_ptr<RoutineRunner::RoutineRunner> runner;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    ApplicationSettings applicationSettings;
    Tidewell::Testing::ProfileClock clock;
    std::shared_ptr<Player> player;
    std::shared_ptr<GameplayRandom> random;
    Inject::Container container;
    BoardViews views;
    std::unique_ptr<TextBoard> board;

    PlayResult result = PlayResult::None;
    bool stalled = false;
    int moves = 0;
    int collected = 0;
    int removed = 0;      // nodes taken off the board
    int disappeared = 0;  // of them, those that left it
    int frames = 0;
    std::vector<Render::Vector2Int> launches;

private:
    Engine::ConnectionSet listeners;
};

}  // namespace Tidewell::Game::Testing
