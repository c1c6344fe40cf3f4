/*
 * Fires removals at a board drawn as text and keeps everything they ask for, so a test can compare
 * exact order, options and frames. The constructor binds the commands, starts the container and
 * subscribes the listeners; Load then shares the drawn field with the game that the commands work
 * on. Remove fires the signal, the listeners write to the logs and queue the views' callbacks in
 * pending, and Step advances the engine before it runs that queue. Load has to come before Remove
 * by coordinates, Pieces or FallLocks, since these read the board.
 */
#pragma once
// The board's removals on a drawn board: every removal binding of the game scene in its order, the floor
// removal, scoring, the developer's tap and the cell hit, bound in a container as the game scene binds them,
// over the real routine runner in virtual time at 100 frames a second.
//
// Stand-ins, each as little as the removals need:
// - the field view answers every callback one frame after it was handed one and records what it was asked
//   to show; a bomb's or a police's view reports its one wave a frame after it was asked, and its end a frame
//   after that;
// - the trap step and the floor spreading only record what they were asked, so a test sees what the
//   removal hands them and nothing the trap or the spreading does with it.
#include <gtest/gtest.h>

#include <functional>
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
#include "board/Obstacles/RemoveBlockElementCommand.h"
#include "board/Obstacles/RemoveBlockElementGuard.h"
#include "board/Obstacles/RemoveChestElementCommand.h"
#include "board/Obstacles/RemoveChestElementGuard.h"
#include "board/Obstacles/RemoveContainerElementCommand.h"
#include "board/Obstacles/RemoveContainerElementGuard.h"
#include "board/Obstacles/RemovePlagueElementCommand.h"
#include "board/Obstacles/RemovePlagueElementGuard.h"
#include "board/Obstacles/RemoveRandomContainerElementCommand.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Removal/AccruePointsCommand.h"
#include "board/Removal/DebugRemoveElementCommand.h"
#include "board/Removal/RemoveBombElementCommand.h"
#include "board/Removal/RemoveElementCommand.h"
#include "board/Removal/RemoveFloorCommand.h"
#include "board/Removal/RemoveJokerElementCommand.h"
#include "board/Removal/RemovePoliceElementCommand.h"
#include "core/Random/GameplayRandom.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game::Testing {

// Cell {2, 0} becomes "2,0", the form the hit, floor and spread entries of the log use.
inline std::string CellName(Render::Vector2Int cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

// The defaulted comparison covers amount, cell and colour, so tests can compare whole lists at
// once. An empty color is a value of its own here: it does not equal a set one.
struct AccruedPoints {
    int points = 0;
    Render::Vector2Int cell;
    std::optional<ElementColor> color;
    friend bool operator==(const AccruedPoints&, const AccruedPoints&) = default;
};

// Holding the piece by shared pointer keeps it readable after the board has let it go.
struct RemovingRequest {
    std::shared_ptr<IElement> element;
    bool skipAnimation = false;
    RemoveElementOptions options;
};

// Stores the position rather than the slot, so an entry stays valid when the board is replaced.
struct CellHit {
    Render::Vector2Int cell;
    RemoveElementOptions options;
};

// What the removals asked for, in the order asked: every removal with its options, the cells hit, and the
// log the views and stand-ins write to.
struct RemovalRequests {
    // Filled before any removal decides, so requests that are refused later are listed too. Entry
    // 0 is normally the test's own request, and what it sets off follows.
    std::vector<std::pair<std::shared_ptr<IElement>, RemoveElementOptions>> list;
    std::vector<CellHit> hits;
    // One list for RecordHit and the view listeners, which keeps hits and view requests in a
    // single order.
    std::vector<std::string> log;
};

// A guard used as a recorder: it notes the request and then refuses, so its own binding runs no
// command while the real bindings still judge the same request.
class RecordRemoval {
public:
    INJECT(RecordRemoval(RemovalRequests& requests)) : _requests(requests) {}
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const {
        _requests.list.emplace_back(element, options);
        return false;
    }

private:
    RemovalRequests& _requests;
};

// Works like RecordRemoval for cell hits, and also writes to the shared log. It reads the slot's
// position at once, so the slot must not be null.
class RecordHit {
public:
    INJECT(RecordHit(RemovalRequests& requests)) : _requests(requests) {}
    bool Approve(const std::shared_ptr<Slot>& slot, const RemoveElementOptions& options) const {
        _requests.log.push_back("hit " + CellName(slot->Position));
        _requests.hits.push_back({slot->Position, options});
        return false;
    }

private:
    RemovalRequests& _requests;
};

// Fills the command place of the recording bindings. Their guards return false, so Execute is not
// reached through them.
struct NoCommand {
    void Execute() {}
};

class BoardRemoval {
public:
    // The five amounts all differ, so a score taken from the wrong setting shows up as a wrong
    // number.
    static constexpr int BoosterPoints = 30;
    static constexpr int BuoyPoints = 7;
    static constexpr int ShellPoints = 11;
    static constexpr int EscortPoints = 13;
    static constexpr int ArtifactPoints = 17;

    // The order of the steps counts: the scene node comes before the runner that lives on it, the
    // signals are declared before commands are bound to them, and the container is started before
    // the generator and the signals are resolved from it.
    BoardRemoval() {
        Engine::Log::SetConsole(false);
        // One Step is then 10 ms of virtual time, so Run(5) covers 50 ms.
        Engine::Time::SetTargetFrameRate(100);
        Engine::Time::SetTimeScale(1);
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner =
            std::make_shared<RoutineRunner::RoutineRunner>(root.AddComponent<RoutineRunner::RoutineRunnerBehaviour>());
        settings->Points.Booster = BoosterPoints;
        settings->Points.Buoy = BuoyPoints;
        settings->Points.Shell = ShellPoints;
        settings->Points.Escort = EscortPoints;
        settings->Points.Artifact = ArtifactPoints;

        // The container gets the same objects the fixture exposes, so a test that sets
        // game->Finished or reads game->Score sees what the commands see.
        container.BindInstance(game);
        container.BindInstance(settings);
        container.BindInstance(random);
        container.BindInstanceAs<IRoutineRunner>(runner);
        container.Bind<Generator>();
        container.Bind<MatchFinder>();
        container.Bind<RemovalServices>();
        DeclareSignals();
        // Recorded ahead of the removals, so a removal is recorded before those it sets off.
        container.BindInstance(requestLog);
        container.BindSignal<RemoveElementSignal>().ToCommand<NoCommand>().WithGuard<RecordRemoval>();
        BoardInstaller::BindPieceRemovals(container);
        container.BindSignal<RemoveFloorSignal>().ToCommand<RemoveFloorCommand>();
        // Bound ahead of the real hit command, so "hit x,y" stands in the log before anything that
        // hit sets off.
        container.BindSignal<HitSlotSignal>().ToCommand<NoCommand>().WithGuard<RecordHit>();
        container.BindSignal<HitSlotSignal>().ToCommand<HitSlotCommand>();
        container.BindSignal<AccruePointsSignal>().ToCommand<AccruePointsCommand>();
        container.BindSignal<DebugRemoveElementSignal>().ToCommand<DebugRemoveElementCommand>();
        container.Start();
        // Until a test sets its own weights, every colour is as likely.
        container.Resolve<Generator>()->Initialize(std::vector<int>(Generator::ColorCount, 1));
        Listen();
        // Steps the engine alone rather than the fixture: no view has been asked yet, so no answer
        // can be due.
        runtime.Step();
    }

    // Delegation finishes the bindings and listeners before the board is drawn.
    explicit BoardRemoval(const std::vector<std::string>& rows) : BoardRemoval() { Load(rows); }

    // A test may end with a removal half done. The listeners capture this, so they are
    // disconnected first; the routines are then stopped while the board, the game and the
    // container still exist.
    ~BoardRemoval() {
        listeners.Clear();
        runner->StopAllRoutines();
    }
    // A copy would share listeners that capture the first object, and its log, hits and requests
    // would need rebinding to its own requestLog.
    BoardRemoval(const BoardRemoval&) = delete;
    BoardRemoval& operator=(const BoardRemoval&) = delete;

    // Swaps the board and nothing else: logs, pending answers and score carry over from the board
    // before.
    void Load(const std::vector<std::string>& rows) {
        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
    }

    // Hands out a plain reference, so it relies on the container keeping the signal alive after
    // the resolved pointer is gone.
    template <class S>
    S& Signal() {
        return *container.Resolve<S>();
    }

    // When this returns, the removal has run up to its first wait, so a test can check the logs
    // before any view answers. A null element is passed on as it is.
    void Remove(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options = {}) {
        Signal<RemoveElementSignal>().Fire(element, options);
    }
    // Looks the piece up at the moment of the call. Columns count from the left and y from the
    // bottom row: in {".", "@E1"} the piece "@E1" is at 0,0.
    void Remove(int x, int y, const RemoveElementOptions& options = {}) { Remove(board->Element(x, y), options); }

    // One frame: the engine's, then the answers due from the frame before.
    void Step() {
        runtime.Step();
        // The queue is emptied before the answers run because an answer may queue another one, as
        // Waves does. The new one goes into the fresh list and waits for the next Step; looping
        // over pending itself would break when it grows.
        auto due = std::move(pending);
        pending.clear();
        for (auto& answer : due) answer();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // 20 frames are 0.2 s of virtual time. It does not check that nothing is left pending, so a
    // longer chain needs Run with more frames.
    void Settle() { Run(20); }

    std::vector<std::string> Pieces() const { return Draw(*game->Field); }
    // A cell locked twice is released twice, locked twice again and reported as 2, so its count
    // ends where it began.
    int FallLocks(int x, int y) const {
        // The lock count is private to the cell: count how many releases it takes to free it.
        auto& slot = board->At(x, y);
        int locks = 0;
        // The limit ends the loop if releasing never frees the cell; the result is then 100.
        while (slot.LockedForFall() && locks < 100) {
            slot.ReleaseFall();
            ++locks;
        }
        for (int i = 0; i < locks; ++i) slot.LockFall();
        return locks;
    }

    // Declared first and therefore destroyed last, after the runner, the container and the board.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::shared_ptr<RoutineRunner::RoutineRunner> runner;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::shared_ptr<GameplayRandom> random = std::make_shared<GameplayRandom>(7);
    Inject::Container container;
    // Null until Load runs; the constructor without rows leaves it so.
    std::unique_ptr<TextBoard> board;

    // Answers due in the next Step, run in the order the views were asked.
    std::vector<std::function<void()>> pending;
    // When false, callbacks are dropped, not held back: a removal stays waiting for its view even
    // if this is turned on later. Tests use it to see just what the firing itself asks for.
    bool viewsAnswer = true;

    // Must stay declared above log, hits and requests, which are references into it and are bound
    // in declaration order. Pointing it at another object later would leave them on the old one.
    std::shared_ptr<RemovalRequests> requestLog = std::make_shared<RemovalRequests>();

    // In order, what the views and the stand-ins were asked: "remove x", "bomb", "joker", "police", "spawn",
    // "emit", "floor x,y", "hit x,y", "spread x,y", "trap", "fall".
    std::vector<std::string>& log = requestLog->log;
    std::vector<RemovingRequest> removing;
    std::vector<std::vector<Render::Vector2Int>> blasts;
    // Filled together with jokerSkips, so the same index in both describes the same joker.
    std::vector<std::optional<ElementColor>> jokerColors;
    std::vector<bool> jokerSkips;
    std::vector<Render::Vector2> policeEnds;
    std::vector<CellHit>& hits = requestLog->hits;
    std::vector<std::pair<std::shared_ptr<IElement>, RemoveElementOptions>>& requests = requestLog->list;
    // points holds what was asked to be scored, shown what was announced for display. The two can
    // agree while the score stays 0, as after the level is decided.
    std::vector<AccruedPoints> points, shown;
    std::vector<std::pair<std::shared_ptr<IElement>, std::shared_ptr<IDecorator>>> traps;
    // Takes pieces and floors alike: a chip removed together with the oil under it gives two
    // entries.
    std::vector<std::shared_ptr<INode>> nodesRemoved;
    std::vector<std::pair<std::string, Render::Vector2Int>> resources;
    std::vector<std::shared_ptr<IElement>> marksRemoved, spawned, emitted;
    std::vector<std::shared_ptr<ITask>> taskUpdates;
    // Counts requests to fall. Nothing moves the pieces here, so a chip above an empty cell stays
    // where it is.
    int falls = 0;
    // Calls a bomb's or police's wave callback this many times (the views call it once).
    int wavesPerBlast = 1;

private:
    void Answer(const Action& done) {
        if (viewsAnswer) pending.push_back(done);
    }
    // The callbacks are copied into the queued answer, because the signal's arguments may be gone
    // a frame later. Asked in frame 0, the wave comes in Step 1; done is queued during that Step
    // and so runs in Step 2.
    void Waves(const std::function<void(int)>& onWave, const Action& done) {
        if (!viewsAnswer) return;
        pending.push_back([this, onWave, done] {
            // Each call passes wave 0, so a higher count repeats the same wave instead of sending
            // later ones.
            for (int i = 0; i < wavesPerBlast; ++i) onWave(0);
            pending.push_back(done);
        });
    }

    // Lists signals whether or not the fixture binds a command to them. FallFieldSignal, for one,
    // is just listened to, yet it has to be known before Listen resolves it.
    void DeclareSignals() {
        container.DeclareSignal<ElementRemovingSignal>();
        container.DeclareSignal<ElementSpawnSignal>();
        container.DeclareSignal<ElementEmitSignal>();
        container.DeclareSignal<ElementTrapSignal>();
        container.DeclareSignal<BombElementRemovingSignal>();
        container.DeclareSignal<BombElementDisappearingSignal>();
        container.DeclareSignal<JokerElementRemovingSignal>();
        container.DeclareSignal<PoliceElementRemovingSignal>();
        container.DeclareSignal<NodeRemovedSignal>();
        container.DeclareSignal<FloorRemovingSignal>();
        container.DeclareSignal<FloorSpawnSignal>();
        container.DeclareSignal<PointsAccruedSignal>();
        container.DeclareSignal<FallFieldSignal>();
        container.DeclareSignal<TaskUpdateSignal>();
        container.DeclareSignal<RemoveMarkSignal>();
        container.DeclareSignal<CollectResourceSignal>();
        container.DeclareSignal<HitSlotSignal>();
        container.DeclareSignal<SpreadFloorSignal>();
        container.DeclareSignal<SwitchBlockElementSignal>();
    }

    // Each listener records before it queues its answer, so the log keeps the order of asking even
    // when callbacks set off more requests.
    void Listen() {
        listeners.Add(Signal<ElementRemovingSignal>().Subscribe(
            [this](const ElementPtr& element, bool skip, const RemoveElementOptions& options, const Action& done) {
                // Drawn now rather than when a test compares, since the piece may change or be
                // disposed by then.
                log.push_back("remove " + DrawPiece(element));
                removing.push_back({element, skip, options});
                Answer(done);
            }));
        listeners.Add(
            Signal<ElementSpawnSignal>().Subscribe([this](const ElementPtr& element, bool, const Action& done) {
                log.push_back("spawn " + DrawPiece(element));
                spawned.push_back(element);
                Answer(done);
            }));
        listeners.Add(
            Signal<ElementEmitSignal>().Subscribe([this](const ElementPtr& element, bool, const Action& done) {
                log.push_back("emit " + DrawPiece(element));
                emitted.push_back(element);
                Answer(done);
            }));
        listeners.Add(Signal<ElementTrapSignal>().Subscribe(
            [this](const ElementPtr& element, const std::shared_ptr<IDecorator>& trap) {
                log.push_back("trap");
                traps.emplace_back(element, trap);
            }));
        listeners.Add(Signal<BombElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Bomb>&, const std::vector<Render::Vector2Int>& cells,
                   const std::function<void(int)>& onWave, const Action& done) {
                log.push_back("bomb");
                blasts.push_back(cells);
                Waves(onWave, done);
            }));
        listeners.Add(
            Signal<BombElementDisappearingSignal>().Subscribe([this](const std::shared_ptr<Bomb>&, const Action& done) {
                // Kept apart from "bomb": a vanishing bomb has no wave, just the end callback a
                // frame later.
                log.push_back("bomb vanishes");
                Answer(done);
            }));
        listeners.Add(Signal<JokerElementRemovingSignal>().Subscribe([this](const std::shared_ptr<Joker>&,
                                                                            const std::optional<ElementColor>& color,
                                                                            bool skip, const Action& done) {
            log.push_back("joker");
            jokerColors.push_back(color);
            jokerSkips.push_back(skip);
            Answer(done);
        }));
        listeners.Add(Signal<PoliceElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Police>&, Render::Vector2 end, const std::function<void(int)>& onWave,
                   const Action& done) {
                log.push_back("police");
                policeEnds.push_back(end);
                Waves(onWave, done);
            }));
        listeners.Add(
            Signal<FloorRemovingSignal>().Subscribe([this](const std::shared_ptr<IFloor>& floor, const Action& done) {
                // The floor still has its slot here; it leaves the cell once its view has called
                // back.
                log.push_back("floor " + CellName(floor->GetSlot()->Position));
                Answer(done);
            }));
        listeners.Add(Signal<NodeRemovedSignal>().Subscribe(
            [this](const std::shared_ptr<INode>& node, const SlotPtr&, const RemoveElementOptions&) {
                nodesRemoved.push_back(node);
            }));
        listeners.Add(Signal<AccruePointsSignal>().Subscribe(
            [this](int amount, const SlotPtr& slot, const std::optional<ElementColor>& color) {
                points.push_back({amount, slot->Position, color});
            }));
        listeners.Add(Signal<PointsAccruedSignal>().Subscribe(
            [this](int amount, const SlotPtr& slot, const std::optional<ElementColor>& color) {
                shown.push_back({amount, slot->Position, color});
            }));
        listeners.Add(Signal<FallFieldSignal>().Subscribe([this] {
            log.push_back("fall");
            ++falls;
        }));
        listeners.Add(Signal<TaskUpdateSignal>().Subscribe(
            [this](const std::shared_ptr<ITask>& task) { taskUpdates.push_back(task); }));
        listeners.Add(Signal<RemoveMarkSignal>().Subscribe(
            [this](const ElementPtr& element) { marksRemoved.push_back(element); }));
        listeners.Add(Signal<CollectResourceSignal>().Subscribe(
            [this](const std::string& text, const SlotPtr& slot) { resources.emplace_back(text, slot->Position); }));
        listeners.Add(Signal<SpreadFloorSignal>().Subscribe(
            [this](const SlotPtr& slot) { log.push_back("spread " + CellName(slot->Position)); }));
    }

    // Owns the subscriptions; dropping a connection from this set ends its listening.
    Engine::ConnectionSet listeners;
};

}  // namespace Tidewell::Game::Testing
