/*
 * Builds a playable board in its constructor and gives tests short calls for input, frames and
 * results. The constructor fills settings and game state, binds the container, starts it, attaches
 * the recorders and runs one engine frame, in that order. Input calls only fire signals; the bound
 * commands act on the shared Game, and Step() moves time on. What happened can be read from the
 * vectors and counters, which grow from construction on and are not reset.
 */
#pragma once
// A board's whole turn on a drawn board (one BoardTurn per board), in virtual time at 100 frames a second: board
// input, the launch, the move's start and end, the fall, the removals, booster and match resolution and the
// obstacle sequencer, bound in a container to their signals as the game scene binds them, over the real
// routine runner. The board's views are the stand-in of tests/support/BoardViews.h. The moves panel does not
// stand in: a test fires MoveMadeContinueSignal itself (Continue()). The obstacle steps, the traps and the
// cells' hits are not bound; their requests are counted.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Hints/EmitHintCommand.h"
#include "board/Hints/FallHintsCommand.h"
#include "board/Hints/HintMoves.h"
#include "board/Hints/RemoveHintCommand.h"
#include "board/Hints/RemoveHintGuard.h"
#include "board/Hints/RemoveHintsCommand.h"
#include "board/Motion/CheckForAvailableEmittersCommand.h"
#include "board/Motion/FallFieldCommand.h"
#include "board/Motion/FieldAtRestGuard.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Queries/MovesFinder.h"
#include "board/Removal/AccruePointsCommand.h"
#include "board/Removal/RemoveBombElementCommand.h"
#include "board/Removal/RemoveElementCommand.h"
#include "board/Removal/RemoveJokerElementCommand.h"
#include "board/Removal/RemovePoliceElementCommand.h"
#include "board/Turn/EmitElementCommand.h"
#include "board/Turn/MoveFinishCommand.h"
#include "board/Turn/MoveMadeCommand.h"
#include "board/Turn/ProcessBoostersCommand.h"
#include "board/Turn/ProcessFieldMechanicsCommand.h"
#include "board/Turn/ProcessMatchesCommand.h"
#include "board/Turn/TakeMoveCommand.h"
#include "board/Turn/ToggleSlotCommand.h"
#include "board/Turn/UpdateSlotsLockTimersCommand.h"
#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "core/Scenes/SceneSignals.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "core/Time/IRealTime.h"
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
#include "tests/board/TextBoard.h"
#include "tests/support/BoardScene.h"
#include "tests/support/BoardViews.h"

namespace Tidewell::Game::Testing {

using Tidewell::Testing::RunnerOn;
using Tidewell::Testing::SilentAudioPlayer;
using Tidewell::Testing::UseBoardClock;

// A clock that stands still: both times are the same constant and the setters do nothing, so no
// result depends on when the test runs.
class StillClock final : public IRealTime {
public:
    int Offset() const override { return 0; }
    void SetOffset(int) override {}
    bool TimeSync() const override { return true; }
    void SetTimeSync(bool) override {}
    int LocalTime() const override { return 1'700'000'000; }
    int Now() const override { return 1'700'000'000; }
    void SetNetworkTime(int) override {}
    void Sync() override {}
    Engine::Task<bool> SyncAsync() override { return Engine::Task<bool>::FromResult(true); }
};

// The booster tutorials' answers, set by the test.
class ScriptedBoosterTutorials final : public IBoosterTutorials {
public:
    bool Active(const Game&) const override { return active; }
    // While active, each position but the chosen cell is wrong: with cell {2, 0}, {1, 0} gives
    // true and {2, 0} false. While inactive nothing is wrong, whatever the cell.
    bool WrongSlot(const Game&, Render::Vector2Int position) const override { return active && position != cell; }
    bool active = false;
    Render::Vector2Int cell;
};

class BoardTurn : public BoardViews {
public:
    // Public so that tests can work out expected scores from the same values the constructor puts
    // into the settings.
    static constexpr int Match3 = 20;
    static constexpr int Match4 = 30;
    static constexpr int Match5 = 40;

    // Without `withRemovals` no removal command is bound: every removal asked for is refused.
    explicit BoardTurn(const std::vector<std::string>& rows, bool withRemovals = true) : _withRemovals(withRemovals) {
        UseBoardClock();
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        // The runner and the audio player must exist before Bind(), which hands their pointers to
        // the container.
        runner = RunnerOn(root);
        audio = SilentAudioPlayer(root);
        // 0.1 seconds is ten frames at 100 frames a second.
        settings->FallingLockTime = 0.1f;
        settings->Points.Match3 = Match3;
        settings->Points.Match4 = Match4;
        settings->Points.Match5 = Match5;
        settings->HypePoints = {1000};
        // Level 30 is above the access level of 1 given to each of the three boosters below.
        player->Level = 30;
        applicationSettings->BoosterAccessLevels = {{"Police", 1}, {"Bomb", 1}, {"Joker", 1}};

        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
        // Set by hand, as nothing in this constructor runs a level start.
        game->Started = true;
        game->Moves = 10;

        Bind();
        // Signals and services are resolved only from here on, after every binding has been made.
        container.Start();
        container.Resolve<Generator>()->Initialize({10, 10, 10, 10, 10});
        BoardViews::Listen(container);
        // Recording starts before the frame at the end of the constructor, so anything that frame
        // fires is already counted.
        Count<MoveFinishSignal>(moveFinishes);
        Count<ProcessFieldMechanicsSignal>(mechanics);
        Count<MovesUpdateSignal>(movesUpdates);
        Count<MainIterationSignal>(iterations);
        Count<RequestGameIterationSignal>(iterationRequests);
        Count<PauseHintsSignal>(pauses);
        Count<UnpauseHintsSignal>(unpauses);
        Count<ApplyBoosterSignal>(appliedBoosters);
        Count<FallHintsSignal>(hintFalls);
        // This listener and the three after it capture `this`, which is why the fixture cannot be
        // copied and why the destructor clears them.
        listeners.Add(
            Signal<MoveMadeStartSignal>().Subscribe([this](Render::Vector2 at) { moveStarts.push_back(at); }));
        listeners.Add(
            Signal<StartElementEmitSignal>().Subscribe([this](const SlotPtr& slot) { launches.push_back(slot); }));
        listeners.Add(
            Signal<MoveMadeFinishSignal>().Subscribe([this](const SlotPtr& slot) { landings.push_back(slot); }));
        listeners.Add(Signal<AccruePointsSignal>().Subscribe(
            [this](int amount, const SlotPtr&, const std::optional<ElementColor>&) { points.push_back(amount); }));
        // A plain engine frame, without the game tick and without the views' answers that Step()
        // adds.
        runtime.Step();
    }

    ~BoardTurn() {
        // Listeners go first, so that stopping the routines can no longer write into the
        // recorders. Both happen while all the members still exist.
        listeners.Clear();
        runner->StopAllRoutines();
    }
    BoardTurn(const BoardTurn&) = delete;
    BoardTurn& operator=(const BoardTurn&) = delete;

    template <class S>
    S& Signal() {
        return *container.Resolve<S>();
    }

    // One frame: the engine's (the game tick first, as the scene kernel fires it), then the views' answers.
    void Step() {
        // The tick drives the slots' lock timers and starts a main iteration that was requested
        // since the last tick.
        Signal<GameTickSignal>().Fire();
        runtime.Step();
        // Answering after the engine's frame lets the views reply in the same step to what the
        // frame asked for.
        Answer();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // A fixed 400 frames, four seconds of board time. It does not check that the board is at rest,
    // so a longer turn needs more frames.
    void Settle() { Run(400); }

    void Press(int x, int y) { Signal<ToggleSlotSignal>().Fire({x, y}, SlotInteractionType::PointerDown); }
    void Release(int x, int y) { Signal<ToggleSlotSignal>().Fire({x, y}, SlotInteractionType::PointerUp); }
    // Press and release fall in the same frame, with no step between them.
    void Tap(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    // The moves panel's bubble has arrived.
    void Continue() { Signal<MoveMadeContinueSignal>().Fire(); }
    // A whole move from input to rest.
    void Play(int x, int y) {
        Tap(x, y);
        // Nothing in this fixture fires the signal by itself, so it has to come by hand before the
        // frames are run.
        Continue();
        Settle();
    }
    // Call it before the tap whose chip should have the colour.
    void NextColor(ElementColor color) { container.Resolve<Generator>()->ForceColor(color); }

    std::vector<std::string> Pieces() const { return Draw(*game->Field); }

    // Declared first and so destroyed last of these members, after the container and the services
    // that work on its nodes.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::shared_ptr<RoutineRunner::RoutineRunner> runner;
    std::shared_ptr<Audio::AudioPlayer> audio;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::shared_ptr<ApplicationSettings> applicationSettings = std::make_shared<ApplicationSettings>();
    // Stands before `player`, whose constructor takes it; members are built in the order of
    // declaration.
    StillClock clock;
    std::shared_ptr<Player> player = std::make_shared<Player>(*applicationSettings, clock);
    // Always built from the same constant, so a test draws the same sequence on each run.
    std::shared_ptr<GameplayRandom> random = std::make_shared<GameplayRandom>(7);
    std::shared_ptr<ScriptedBoosterTutorials> boosterTutorials = std::make_shared<ScriptedBoosterTutorials>();
    // Declared after the instances it is given and therefore destroyed before them.
    Inject::Container container;
    std::unique_ptr<TextBoard> board;

    std::vector<Render::Vector2> moveStarts;
    // A slot enters `launches` when the emit starts and `landings` when the move's finish signal
    // fires, so the two can differ in length in the middle of a move.
    std::vector<SlotPtr> launches, landings;
    std::vector<int> points;
    int moveFinishes = 0, mechanics = 0, movesUpdates = 0, iterations = 0, iterationRequests = 0;
    int pauses = 0, unpauses = 0, appliedBoosters = 0, hintFalls = 0;

private:
    // As the game scene routes them.
    void BindRemovals() {
        auto& c = container;
        // All five commands hang on the one removal signal, and their guards decide which of them
        // acts on a given piece. A new kind of piece with its own command also needs the last
        // guard to leave it alone.
        c.BindSignal<RemoveElementSignal>().ToCommand<RemoveBombElementCommand>().WithGuard<RemoveBombElementGuard>();
        c.BindSignal<RemoveElementSignal>().ToCommand<RemoveHintCommand>().WithGuard<RemoveHintGuard>();
        c.BindSignal<RemoveElementSignal>()
            .ToCommand<RemovePoliceElementCommand>()
            .WithGuard<RemovePoliceElementGuard>();
        c.BindSignal<RemoveElementSignal>().ToCommand<RemoveJokerElementCommand>().WithGuard<RemoveJokerElementGuard>();
        c.BindSignal<RemoveElementSignal>().ToCommand<RemoveElementCommand>().WithGuard<RemoveOtherElementGuard>();
    }

    template <class... S>
    void Declare() {
        (container.DeclareSignal<S>(), ...);
    }
    template <class S>
    void Count(int& counter) {
        // The generic parameter pack accepts whatever arguments a signal carries, so one template
        // serves them all. The counter is held by reference and has to outlive the listener, which
        // the members passed in do.
        listeners.Add(Signal<S>().Subscribe([&counter](auto&&...) { ++counter; }));
    }

    // The main iteration's request and run, as the level binds them.
    class RequestIteration {
    public:
        INJECT(RequestIteration(Game& game)) : _game(game) {}
        // Only raises a flag, so several requests between two ticks merge into one iteration.
        void Execute() { _game.MainIterationRequested = true; }

    private:
        Game& _game;
    };
    // Three requests between two ticks raise `iterationRequests` by 3 but `iterations` by 1: the
    // first tick finds the flag set and fires, and the next one finds it down and returns.
    class RunIteration {
    public:
        INJECT(RunIteration(Game& game, std::shared_ptr<MainIterationSignal> iteration))
            : _game(game), _iteration(std::move(iteration)) {}
        void Execute() {
            if (!_game.MainIterationRequested) return;
            // Lowered before firing, so that a request made during the iteration survives and runs
            // on the next tick. Lowering it afterwards would lose that request.
            _game.MainIterationRequested = false;
            _iteration->Fire();
        }

    private:
        Game& _game;
        std::shared_ptr<MainIterationSignal> _iteration;
    };

    // Set in the constructor's initializer list, before Bind() reads it.
    bool _withRemovals = true;

    void Bind() {
        auto& c = container;
        c.BindInstance(game);
        c.BindInstance(settings);
        c.BindInstance(applicationSettings);
        c.BindInstance(player);
        c.BindInstance(random);
        // Bound under their interfaces, because the classes that use them ask for those and not
        // for the concrete types.
        c.BindInstanceAs<Audio::IAudioPlayer>(audio);
        c.BindInstanceAs<IRoutineRunner>(runner);
        c.BindInstanceAs<IBoosterTutorials>(boosterTutorials);
        c.Bind<HintMoves>();
        c.Bind<MatchFinder>();
        c.Bind<MovesFinder>();
        c.Bind<Generator>();
        c.Bind<RemovalServices>();
        // Of the signals in this list only GameTickSignal gets commands further down. The others
        // are declared so that commands can fire them and listeners can subscribe.
        Declare<ElementFallingSignal, StopFallingSignal, StartBrakingSignal, StopBrakingSignal, MatchVelocitySignal,
                ElementRedirectSignal, StartDisappearingSignal, ElementEmitSignal, ElementSpawnSignal,
                ElementTrapSignal, CollectResourceSignal, ElementRemovingSignal, BombElementRemovingSignal,
                BombElementDisappearingSignal, JokerElementRemovingSignal, PoliceElementRemovingSignal, NoMovesSignal,
                RemoveMarkSignal, NodeRemovedSignal, TaskUpdateSignal, PointsAccruedSignal, RemoveFloorSignal,
                HitSlotSignal, SpreadFloorSignal, RemoveSatellitesSignal, SatellitesRemovingFinishSignal,
                RemoveVolcanoesSignal, VolcanoesRemovingFinishSignal, FinishGameInstantlySignal, ElementTouchedSignal,
                PrepareElementEmitSignal, CancelElementEmitSignal, PauseHintsSignal, UnpauseHintsSignal,
                MoveMadeContinueSignal, ShowHypeMessageSignal, MatchRemovingSignal, MovesUpdateSignal,
                ApplyBoosterSignal, MainIterationSignal, FallEscortsSignal, EscortsFallingFinishSignal, CheckPadsSignal,
                CheckStripsSignal, SpreadPlagueSignal, PalgueSpreadingFinishSignal, SpawnIcebergsSignal,
                IcebergSpawnFinishSignal, FallDestroyersSignal, DestroyersFallingFinishSignal, SwitchChestsSignal,
                ChestsSwitchFinishSignal, SpawnMarkSignal, HintsRemovingFinishSignal, GameTickSignal>();
        c.BindSignal<ToggleSlotSignal>().ToCommand<ToggleSlotCommand>();
        c.BindSignal<StartElementEmitSignal>().ToCommand<EmitElementCommand>();
        c.BindSignal<HintEmitSignal>().ToCommand<EmitHintCommand>();
        c.BindSignal<MoveMadeStartSignal>().ToCommand<TakeMoveCommand>();
        c.BindSignal<MoveMadeFinishSignal>().ToCommand<MoveMadeCommand>();
        c.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
        c.BindSignal<FallHintsSignal>().ToCommand<FallHintsCommand>();
        c.BindSignal<RemoveHintsSignal>().ToCommand<RemoveHintsCommand>();
        c.BindSignal<ProcessBoostersSignal>().ToCommand<ProcessBoostersCommand>();
        c.BindSignal<ProcessBoosterExplodeSignal>().ToCommand<ExplodeBoostersCommand>();
        c.BindSignal<ProcessMatchesSignal>().ToCommand<ProcessMatchesCommand>();
        // The guard holds back the command, not the signal: `mechanics` counts the firings,
        // including those that come while the field is still moving.
        c.BindSignal<ProcessFieldMechanicsSignal>()
            .ToCommand<ProcessFieldMechanicsCommand>()
            .WithGuard<FieldAtRestGuard>();
        // Declared on its own, so that the signal exists and can be fired even when the removal
        // commands are left out.
        c.DeclareSignal<RemoveElementSignal>();
        if (_withRemovals) BindRemovals();
        c.BindSignal<AccruePointsSignal>().ToCommand<AccruePointsCommand>();
        // Two commands share this signal: one finishes the move, the other checks whether an
        // emitter is still available.
        c.BindSignal<MoveFinishSignal>().ToCommand<MoveFinishCommand>();
        c.BindSignal<MoveFinishSignal>().ToCommand<CheckForAvailableEmittersCommand>();
        c.BindSignal<GameTickSignal>().ToCommand<UpdateSlotsLockTimersCommand>();
        c.BindSignal<GameTickSignal>().ToCommand<RunIteration>();
        // Together with RunIteration above this closes the loop: a request raises the flag, and
        // the next tick turns it into a MainIterationSignal.
        c.BindSignal<RequestGameIterationSignal>().ToCommand<RequestIteration>();
    }
};

}  // namespace Tidewell::Game::Testing
