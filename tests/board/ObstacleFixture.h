/*
 * Tests load a drawn board, fire a signal and step until the bound commands have done their work.
 * Listeners record what the commands announce, and where a signal carries a callback they queue it
 * in pending, which Step empties after the engine's frame. Here the bound commands take the pieces
 * off the board and the listeners just keep the record, whereas BoardMotion removes pieces in a
 * listener. A test can set viewsAnswer to false to hold a command at the point where it waits for
 * a view. Points and RemovalRequest come from the motion fixture.
 */
#pragma once
// The obstacle steps, traps, hits and floor spreading on a drawn board, in virtual time at 100 frames a
// second: the game scene's fall, obstacle, trap, hit, spreading and removal commands bound in a container as
// the game scene binds them, over the real routine runner and a seeded rules' random source.
//
// The board's views stand in: every callback is answered one frame after it was handed over (a bomb's view
// reports its one wave a frame after it was asked, and its end a frame after that), and what the views were
// asked to show is recorded. The chip views that show a new mark are recorded the same way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardInstaller.h"
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Hints/RemoveHintCommand.h"
#include "board/Hints/RemoveHintGuard.h"
#include "board/Obstacles/HitSlotCommand.h"
#include "board/Obstacles/IChipMarkViews.h"
#include "board/Obstacles/RemoveBlockElementCommand.h"
#include "board/Obstacles/RemoveBlockElementGuard.h"
#include "board/Obstacles/RemoveChestElementCommand.h"
#include "board/Obstacles/RemoveChestElementGuard.h"
#include "board/Obstacles/RemoveContainerElementCommand.h"
#include "board/Obstacles/RemoveContainerElementGuard.h"
#include "board/Obstacles/RemovePlagueElementCommand.h"
#include "board/Obstacles/RemovePlagueElementGuard.h"
#include "board/Obstacles/RemoveRandomContainerElementCommand.h"
#include "board/Obstacles/RemoveSatellitesCommand.h"
#include "board/Obstacles/RemoveVolcanoesCommand.h"
#include "board/Obstacles/SpawnIcebergsCommand.h"
#include "board/Obstacles/SpawnMarkCommand.h"
#include "board/Obstacles/SpreadFloorCommand.h"
#include "board/Obstacles/SpreadPlagueCommand.h"
#include "board/Obstacles/SwitchChestsCommand.h"
#include "board/Obstacles/TrapElementCommand.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Removal/RemoveBombElementCommand.h"
#include "board/Removal/RemoveElementCommand.h"
#include "board/Removal/RemoveFloorCommand.h"
#include "board/Removal/RemoveJokerElementCommand.h"
#include "board/Removal/RemovePoliceElementCommand.h"
#include "core/Random/GameplayRandom.h"
#include "tests/board/MotionFixture.h"
#include "tests/support/BoardScene.h"

namespace Tidewell::Game::Testing {

using Tidewell::Testing::RunnerOn;
using Tidewell::Testing::SilentAudioPlayer;
using Tidewell::Testing::UseBoardClock;

// The chip views, as far as the mark step sees them: every chip has one, and each mark shown is recorded.
class RecordedMarkViews final : public IChipMarkViews {
public:
    // Makes a chip's view on the first request and returns that same one afterwards, so the
    // pointer stays good as long as this object lives and is not null.
    IChipMarkView* GetChipView(const std::shared_ptr<IElement>& chip) override {
        auto& view = _views[chip.get()];
        if (!view) view = std::make_unique<View>(*this, chip);
        return view.get();
    }

    // Chips in the order their marks were shown; a chip marked twice is listed twice.
    std::vector<std::shared_ptr<IElement>> marksShown;

private:
    // Refers back to its owner by plain reference, which holds because the owner's map owns the
    // view and cannot go before it.
    class View final : public IChipMarkView {
    public:
        View(RecordedMarkViews& owner, std::shared_ptr<IElement> chip) : _owner(owner), _chip(std::move(chip)) {}
        void SpawnMark() override { _owner.marksShown.push_back(_chip); }

    private:
        RecordedMarkViews& _owner;
        std::shared_ptr<IElement> _chip;
    };
    // The key is a bare address, but each view holds a shared pointer to its chip, so the chip
    // stays alive and its address cannot pass to another chip while the entry exists.
    std::map<const IElement*, std::unique_ptr<View>> _views;
};

// One ElementSpawnSignal as it was heard, with the flag that tells whether the spawn was to be
// animated.
struct Spawn {
    std::shared_ptr<IElement> element;
    bool animated = false;
};

class ObstacleBoard {
public:
    // The seed fixes the random choices, so a test that names a seed sees the same run each time.
    // Bindings come before Start, and Listen after it, since it resolves the signals it subscribes
    // to.
    explicit ObstacleBoard(std::uint64_t seed = 7) : random(std::make_shared<GameplayRandom>(seed)) {
        UseBoardClock();
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner = RunnerOn(root);
        auto player = SilentAudioPlayer(root);
        audio = std::make_shared<RecordedAudio>(player);
        // Ten frames at this fixture's 100 frames a second.
        settings->FallingLockTime = 0.1F;
        settings->Points.Spread = SpreadPoints;

        container.BindInstance(game);
        container.BindInstance(settings);
        // One random source is bound for the whole scene, so a command that draws once more shifts
        // the later draws of the others, and with them what a test expects for its seed.
        container.BindInstance(random);
        // The mark step asks for the interface and so gets the recording views.
        container.BindInstanceAs<IChipMarkViews>(markViews);
        container.BindInstanceAs<Audio::IAudioPlayer>(audio);
        container.BindInstanceAs<IRoutineRunner>(runner);
        container.Bind<Generator>();
        container.Bind<MatchFinder>();
        container.Bind<RemovalServices>();
        DeclareSignals();
        container.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
        container.BindSignal<SpreadPlagueSignal>().ToCommand<SpreadPlagueCommand>();
        container.BindSignal<SpawnIcebergsSignal>().ToCommand<SpawnIcebergsCommand>();
        container.BindSignal<SwitchChestsSignal>().ToCommand<SwitchChestsCommand>();
        container.BindSignal<SpawnMarkSignal>().ToCommand<SpawnMarkCommand>();
        container.BindSignal<RemoveSatellitesSignal>().ToCommand<RemoveSatellitesCommand>();
        container.BindSignal<RemoveVolcanoesSignal>().ToCommand<RemoveVolcanoesCommand>();
        container.BindSignal<HitSlotSignal>().ToCommand<HitSlotCommand>();
        container.BindSignal<SpreadFloorSignal>().ToCommand<SpreadFloorCommand>();
        container.BindSignal<ElementTrapSignal>().ToCommand<TrapElementCommand>();
        container.BindSignal<RemoveFloorSignal>().ToCommand<RemoveFloorCommand>();
        // Uses the installer itself, so a change to the order of the removals there reaches these
        // tests too. It has to come before Listen, which resolves RemoveElementSignal.
        BoardInstaller::BindPieceRemovals(container);  // in the game scene's order
        container.Start();
        Listen();
        // Calls the engine's frame directly, not Step, so no answers are given here.
        runtime.Step();
    }

    // Rows come first and the seed second, so a test that does not care about chance can leave the
    // seed out.
    explicit ObstacleBoard(const std::vector<std::string>& rows, std::uint64_t seed = 7) : ObstacleBoard(seed) {
        Load(rows);
    }

    // Listeners go first, so that stopping the routines records nothing more; the routines are
    // then stopped while the board and the game they work on still exist.
    ~ObstacleBoard() {
        listeners.Clear();
        runner->StopAllRoutines();
    }
    // A copy would share the game and the runner through its pointers, while the listeners went on
    // writing to the original.
    ObstacleBoard(const ObstacleBoard&) = delete;
    ObstacleBoard& operator=(const ObstacleBoard&) = delete;

    static constexpr int SpreadPoints = 20;

    template <class S>
    S& Signal() {
        return *container.Resolve<S>();
    }

    // Can be called again on the same scene. The random source then goes on from where it was and
    // does not start over from the seed.
    void Load(const std::vector<std::string>& rows) {
        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
    }
    Slot& At(int x, int y) const { return board->At(x, y); }
    // Needs a slot that is already owned by a shared pointer, as shared_from_this throws
    // std::bad_weak_ptr otherwise.
    std::shared_ptr<Slot> SlotAt(int x, int y) const { return At(x, y).shared_from_this(); }

    // One frame: the engine's, then the answers due from the frame before.
    void Step() {
        runtime.Step();
        // The answers are run from a list of their own, because an answer may add to pending, and
        // growing a vector while looping over it would break the loop. What is added now waits for
        // the next Step: a bomb's wave runs in one Step and its end in the following one.
        auto due = std::move(pending);
        // A vector that has been moved from is valid but its content is unspecified, so it is
        // emptied before the answers fill it again.
        pending.clear();
        for (auto& answer : due) answer();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Steps until `done` holds, at most `frames` frames; the number of frames taken, or -1.
    int RunUntil(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before each frame, so the result is 0 if it holds from the
        // start. With a limit of 3 and a condition that turns true in the third frame, the loop
        // ends and the last test returns 3; if it is still false, the result is -1.
        for (int i = 0; i < frames; ++i) {
            if (done()) return i;
            Step();
        }
        return done() ? frames : -1;
    }

    // Draws the field the commands work on, so a test sees the board after their changes.
    std::vector<std::string> Pieces() const { return Draw(*game->Field); }

    // Declared first so that it is destroyed last, after the runner and the audio player made on
    // its scene's node.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::shared_ptr<RoutineRunner::RoutineRunner> runner;
    std::shared_ptr<RecordedAudio> audio;
    std::shared_ptr<GameplayRandom> random;
    std::shared_ptr<RecordedMarkViews> markViews = std::make_shared<RecordedMarkViews>();
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    Inject::Container container;
    std::unique_ptr<TextBoard> board;

    // Callbacks the views answer in the next frame.
    std::vector<std::function<void()>> pending;
    // Read when a callback is handed over, not when it is due. Turning it off leaves those already
    // in pending to be answered, and a callback that arrives while it is off is dropped, so
    // turning it on again does not bring it back.
    bool viewsAnswer = true;

    // What the views and the goals were asked to show.
    std::vector<Spawn> spawns;
    std::vector<std::shared_ptr<IElement>> removing;
    std::vector<std::shared_ptr<ITask>> taskUpdates;
    // Requests, whether or not a command then removed the piece; nodesRemoved holds what was
    // reported as removed.
    std::vector<RemovalRequest> removals;
    std::vector<std::pair<std::shared_ptr<IFloor>, RemoveElementOptions>> floorRemovals;
    std::vector<std::shared_ptr<IFloor>> floorSpawns;
    std::vector<std::shared_ptr<INode>> tasksUpdated;  // UpdateTasksSignal's nodes
    std::vector<Points> points;
    std::vector<std::shared_ptr<IElement>> blocksOpened;
    std::vector<std::pair<std::shared_ptr<INode>, RemoveElementOptions>> nodesRemoved;
    // bombsBlasting is filled by two signals, the removing and the disappearing of a bomb, while
    // blasts is filled by the first alone. The two lists share indexes only as long as no bomb has
    // disappeared.
    std::vector<std::shared_ptr<IElement>> bombsBlasting, jokersRemoving, emitted;
    std::vector<std::vector<Render::Vector2Int>> blasts;
    std::vector<std::pair<std::shared_ptr<IElement>, std::shared_ptr<IDecorator>>> trappedSwitches;
    int plagueFinishes = 0, icebergFinishes = 0, chestFinishes = 0, satelliteFinishes = 0, volcanoFinishes = 0;
    // Counts each FallFieldSignal, whether a test or a command fired it.
    int falls = 0;

private:
    // Queues a copy of the callback for Step. It does not run it on the spot, so a command is not
    // called back while it is still firing the signal.
    void Answer(const Action& done) {
        if (viewsAnswer) pending.push_back(done);
    }

    // Holds the signals that have no command bound in the constructor. ElementTrapSignal,
    // RemoveSatellitesSignal and RemoveVolcanoesSignal are absent, unlike in BoardMotion, because
    // here they run real commands.
    void DeclareSignals() {
        container.DeclareSignal<ElementFallingSignal>();
        container.DeclareSignal<StopFallingSignal>();
        container.DeclareSignal<StartBrakingSignal>();
        container.DeclareSignal<StopBrakingSignal>();
        container.DeclareSignal<MatchVelocitySignal>();
        container.DeclareSignal<ElementRedirectSignal>();
        container.DeclareSignal<StartDisappearingSignal>();
        container.DeclareSignal<ElementEmitSignal>();
        container.DeclareSignal<CollectResourceSignal>();
        container.DeclareSignal<AccruePointsSignal>();
        container.DeclareSignal<ElementRemovingSignal>();
        container.DeclareSignal<ElementSpawnSignal>();
        container.DeclareSignal<BombElementRemovingSignal>();
        container.DeclareSignal<JokerElementRemovingSignal>();
        container.DeclareSignal<PoliceElementRemovingSignal>();
        container.DeclareSignal<RemoveMarkSignal>();
        container.DeclareSignal<NodeRemovedSignal>();
        container.DeclareSignal<TaskUpdateSignal>();
        container.DeclareSignal<UpdateTasksSignal>();
        container.DeclareSignal<ProcessBoostersSignal>();
        container.DeclareSignal<FloorSpawnSignal>();
        container.DeclareSignal<FloorRemovingSignal>();
        container.DeclareSignal<BombElementDisappearingSignal>();
        container.DeclareSignal<SatellitesRemovingFinishSignal>();
        container.DeclareSignal<VolcanoesRemovingFinishSignal>();
        container.DeclareSignal<PalgueSpreadingFinishSignal>();
        container.DeclareSignal<IcebergSpawnFinishSignal>();
        container.DeclareSignal<ChestsSwitchFinishSignal>();
        container.DeclareSignal<SwitchBlockElementSignal>();
        container.DeclareSignal<SwitchTrappedElementSignal>();
    }

    // Each listener records before it queues an answer, so the lists are filled even when
    // viewsAnswer is false.
    void Listen() {
        listeners.Add(Signal<ElementSpawnSignal>().Subscribe(
            [this](const ElementPtr& element, bool animated, const Action& done) {
                spawns.push_back({element, animated});
                Answer(done);
            }));
        listeners.Add(Signal<ElementRemovingSignal>().Subscribe(
            [this](const ElementPtr& element, bool, const RemoveElementOptions&, const Action& done) {
                removing.push_back(element);
                Answer(done);
            }));
        // Falling and its stop are answered without being recorded; tests see their effect on the
        // board.
        listeners.Add(
            Signal<ElementFallingSignal>().Subscribe([this](const ElementPtr&, const Action& done) { Answer(done); }));
        listeners.Add(
            Signal<StopFallingSignal>().Subscribe([this](const ElementPtr&, const Action& done) { Answer(done); }));
        listeners.Add(Signal<TaskUpdateSignal>().Subscribe(
            [this](const std::shared_ptr<ITask>& task) { taskUpdates.push_back(task); }));
        // Just a record: changing the piece here as well would do the bound commands' work twice.
        listeners.Add(Signal<RemoveElementSignal>().Subscribe(
            [this](const ElementPtr& element, const RemoveElementOptions& options) {
                removals.push_back({element, options});
            }));
        listeners.Add(Signal<RemoveFloorSignal>().Subscribe(
            [this](const std::shared_ptr<IFloor>& floor, const RemoveElementOptions& options) {
                floorRemovals.emplace_back(floor, options);
            }));
        listeners.Add(Signal<FloorSpawnSignal>().Subscribe(
            [this](const std::shared_ptr<IFloor>& floor) { floorSpawns.push_back(floor); }));
        listeners.Add(Signal<UpdateTasksSignal>().Subscribe(
            [this](const std::shared_ptr<INode>& node, const SlotPtr&, const RemoveElementOptions&) {
                tasksUpdated.push_back(node);
            }));
        // Reads the slot's position right away, so a null slot is not allowed; the colour may be
        // absent.
        listeners.Add(Signal<AccruePointsSignal>().Subscribe(
            [this](int amount, const SlotPtr& slot, const std::optional<ElementColor>& color) {
                points.push_back({amount, slot->Position, color});
            }));
        // A bomb's view reports its one wave a frame after it was asked, and its end a frame after that.
        listeners.Add(Signal<BombElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Bomb>& bomb, const std::vector<Render::Vector2Int>& cells,
                   const std::function<void(int)>& wave, const Action& done) {
                bombsBlasting.push_back(bomb);
                // The cells are copied, so a test can still compare the blast's reach when the
                // bomb is gone.
                blasts.push_back(cells);
                if (!viewsAnswer) return;
                // Both callbacks are captured by copy, since the references passed in need not
                // last until the next answers are run.
                pending.push_back([this, wave, done] {
                    // There is a single wave and its index is 0, so whatever the command does for
                    // a wave happens for the whole blast at once.
                    wave(0);
                    // Queued from within an answer, so it lands in the fresh list and the command
                    // gets its end one Step after its wave.
                    pending.push_back(done);
                });
            }));
        // A disappearing bomb has no cells and no wave, so it adds nothing to blasts and gets its
        // one answer like any other piece.
        listeners.Add(Signal<BombElementDisappearingSignal>().Subscribe(
            [this](const std::shared_ptr<Bomb>& bomb, const Action& done) {
                bombsBlasting.push_back(bomb);
                Answer(done);
            }));
        listeners.Add(Signal<JokerElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Joker>& joker, const std::optional<ElementColor>&, bool, const Action& done) {
                jokersRemoving.push_back(joker);
                Answer(done);
            }));
        listeners.Add(
            Signal<ElementEmitSignal>().Subscribe([this](const ElementPtr& element, bool, const Action& done) {
                emitted.push_back(element);
                Answer(done);
            }));
        // Answers without recording, because the request for the floor's removal is already in
        // floorRemovals.
        listeners.Add(Signal<FloorRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<IFloor>&, const Action& done) { Answer(done); }));
        // This signal carries no callback, so nothing is queued; the pair shows which piece was
        // switched with which decorator.
        listeners.Add(Signal<SwitchTrappedElementSignal>().Subscribe(
            [this](const ElementPtr& element, const std::shared_ptr<IDecorator>& decorator) {
                trappedSwitches.emplace_back(element, decorator);
            }));
        listeners.Add(Signal<NodeRemovedSignal>().Subscribe(
            [this](const std::shared_ptr<INode>& node, const SlotPtr&, const RemoveElementOptions& options) {
                nodesRemoved.emplace_back(node, options);
            }));
        listeners.Add(Signal<SwitchBlockElementSignal>().Subscribe(
            [this](const ElementPtr& block) { blocksOpened.push_back(block); }));
        // The ends are counted, not flagged, so a step that reports its finish twice shows up as
        // 2.
        listeners.Add(Signal<PalgueSpreadingFinishSignal>().Subscribe([this] { ++plagueFinishes; }));
        listeners.Add(Signal<IcebergSpawnFinishSignal>().Subscribe([this] { ++icebergFinishes; }));
        listeners.Add(Signal<ChestsSwitchFinishSignal>().Subscribe([this] { ++chestFinishes; }));
        listeners.Add(Signal<SatellitesRemovingFinishSignal>().Subscribe([this] { ++satelliteFinishes; }));
        listeners.Add(Signal<VolcanoesRemovingFinishSignal>().Subscribe([this] { ++volcanoFinishes; }));
        // The fall command is bound to this signal too; the listener adds the count and leaves the
        // fall to it.
        listeners.Add(Signal<FallFieldSignal>().Subscribe([this] { ++falls; }));
    }

    // Declared last, so it would be destroyed before the lists its listeners write to, even
    // without the destructor's Clear.
    Engine::ConnectionSet listeners;
};

}  // namespace Tidewell::Game::Testing
