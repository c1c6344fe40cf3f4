/*
 * Tests load a drawn board, fire a signal and step frames; listeners count or record what the
 * bound commands announce. The constructor binds commands and declares signals, starts the
 * container and then subscribes, so the wiring is complete before a board is loaded. Callbacks
 * handed to the views wait in pending and are answered in Step after the engine's frame. The Game
 * object is the shared state: it is bound once, Load swaps its Field, and ExpectAtRest reads its
 * counters to see that each start of a move was matched by an end.
 */
#pragma once
// The board's motion on a drawn board (one BoardMotion per board), in virtual time at 100 frames a second: the game scene's fall,
// escort, destroyer, emitter, pad, strip and hint commands bound in a container to their signals as the
// game scene binds them, over the real routine runner and audio player (without clips, its sounds recorded).
//
// The parts of the game scene that are still to come stand in, each as little as the motion needs:
// - the board's views (tests/support/BoardViews.h) answer every callback one frame after it was handed one,
//   and record what they were asked to show;
// - the removal of a piece that is no hint copy takes a piece that accepts it off the board a frame later;
// - the trap step holds a caught piece in its trap for one frame, then lets it go and starts the fall again,
//   as if the trap had been removed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Elements/Floors/CheckPadsCommand.h"
#include "board/Elements/Floors/CheckStripsCommand.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Hints/FallHintsCommand.h"
#include "board/Hints/HintMoves.h"
#include "board/Hints/RemoveHintCommand.h"
#include "board/Hints/RemoveHintGuard.h"
#include "board/Hints/RemoveHintsCommand.h"
#include "board/Motion/CheckForAvailableEmittersCommand.h"
#include "board/Motion/FallDestroyersCommand.h"
#include "board/Motion/FallEscortsCommand.h"
#include "board/Motion/FallFieldCommand.h"
#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "core/Settings/GameSettings.h"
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
#include "tests/support/RecordedAudio.h"

namespace Tidewell::Game::Testing {

using Tidewell::Testing::RunnerOn;
using Tidewell::Testing::SilentAudioPlayer;
using Tidewell::Testing::UseBoardClock;

using Tidewell::Testing::RecordedAudio;

// One AccruePointsSignal as it was heard. The cell is a copied coordinate, so the record keeps its
// meaning after the slot changes, and the defaulted equality lets a test compare whole lists.
struct Points {
    int points = 0;
    Render::Vector2Int cell;
    std::optional<ElementColor> color;
    friend bool operator==(const Points&, const Points&) = default;
};

// One RemoveElementSignal as it was heard, stored before any check, so hint copies, refused pieces
// and null elements are listed too. The shared pointer keeps a piece alive for the test after it
// has left the board.
struct RemovalRequest {
    std::shared_ptr<IElement> element;
    RemoveElementOptions options;
};

class BoardMotion : public BoardViews {
public:
    // These are public so that a test can work out expected amounts from the same values the
    // constructor writes into the settings.
    static constexpr int ChipPoints = 10;
    static constexpr int ChipMultiplier = 5;
    static constexpr int BoosterPoints = 30;
    static constexpr int PadPoints = 50;

    // Builds the scene without loading a board. Instances and bindings have to be in place before
    // Start, and Listen comes after it because it resolves signals from the container.
    BoardMotion() {
        UseBoardClock();
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner = RunnerOn(root);
        auto player = SilentAudioPlayer(root);
        audio = std::make_shared<RecordedAudio>(player);
        // A tenth of a second is ten frames at 100 frames a second.
        settings->FallingLockTime = 0.1f;
        settings->Points.Chip = ChipPoints;
        settings->Points.ChipMultipliert = ChipMultiplier;
        settings->Points.Booster = BoosterPoints;
        settings->Points.Pad = PadPoints;

        container.BindInstance(game);
        container.BindInstance(settings);
        // Bound under the interface, so a command that asks for an IAudioPlayer gets the recorder
        // that wraps the silent player.
        container.BindInstanceAs<Audio::IAudioPlayer>(audio);
        container.BindInstanceAs<IRoutineRunner>(runner);
        container.Bind<HintMoves>();
        DeclareSignals();
        container.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
        container.BindSignal<FallHintsSignal>().ToCommand<FallHintsCommand>();
        container.BindSignal<FallEscortsSignal>().ToCommand<FallEscortsCommand>();
        container.BindSignal<FallDestroyersSignal>().ToCommand<FallDestroyersCommand>();
        container.BindSignal<RemoveHintsSignal>().ToCommand<RemoveHintsCommand>();
        container.BindSignal<CheckPadsSignal>().ToCommand<CheckPadsCommand>();
        container.BindSignal<CheckStripsSignal>().ToCommand<CheckStripsCommand>();
        // This signal has two takers: the guarded command here, and the listener in Listen that
        // returns early for hint copies and takes real pieces off the board itself.
        container.BindSignal<RemoveElementSignal>().ToCommand<RemoveHintCommand>().WithGuard<RemoveHintGuard>();
        container.BindSignal<MoveFinishSignal>().ToCommand<CheckForAvailableEmittersCommand>();
        container.Start();
        Listen();
        // This frame runs before a board is loaded, so the frames a test counts begin after it.
        runtime.Step();
    }

    // The listeners capture this object, and their set belongs to the base class, which is
    // destroyed after the members here. They are cut off by hand first, then the routines are
    // stopped while the game, container and board still exist.
    ~BoardMotion() {
        listeners.Clear();
        runner->StopAllRoutines();
    }
    // The subscriptions hold this object's address, so a copy's signals would go on recording into
    // the original.
    BoardMotion(const BoardMotion&) = delete;
    BoardMotion& operator=(const BoardMotion&) = delete;

    template <class S>
    S& Signal() {
        return *container.Resolve<S>();
    }

    // Once the delegated constructor has finished, the object counts as built, so if Load throws,
    // the destructor still runs and cuts off the listeners.
    explicit BoardMotion(const std::vector<std::string>& rows) : BoardMotion() { Load(rows); }

    // Hands the new field to the Game that is already bound, so the container need not be rebuilt.
    // Nothing else is reset: counters, recorded lists and pending answers carry over from an
    // earlier board.
    void Load(const std::vector<std::string>& rows) {
        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
    }
    void Fall() { Signal<FallFieldSignal>().Fire(); }

    // One frame: the engine's, then the answers due from the frame before.
    void Step() {
        // The engine's frame runs first, so the routines have moved on before the views' answers
        // reach the commands.
        runtime.Step();
        Answer();
    }
    // At 100 frames a second Run(100) is one second of virtual time, and the 400 frames of Settle
    // are four.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Long enough for any of these boards to come to rest.
    void Settle() { Run(400); }

    // Draws from the game's field as it stands now, not from the rows that were given to Load.
    std::vector<std::string> Pieces() const { return Draw(*game->Field); }

    // Nothing moves, brakes or is counted as moving any more.
    void ExpectAtRest() {
        // Comparing with exactly zero catches one decrement too many as well as one too few.
        EXPECT_EQ(game->FallingElements, 0);
        EXPECT_EQ(game->FallingEscorts, 0);
        EXPECT_EQ(game->FallingDestroyers, 0);
        EXPECT_EQ(game->MoveTasks, 0);
        EXPECT_EQ(container.Resolve<HintMoves>()->Running(), 0);
        // A callback left here means that something asked a view for an answer and has not had it
        // yet.
        EXPECT_TRUE(pending.empty());
        for (const auto& slot : *game->Field) {
            // Holes are null slots and empty cells have no element; neither can be moving.
            if (!slot || !slot->Element) continue;
            // The expectations do not end the test, so one run names the position of each piece
            // that is still moving or braking.
            EXPECT_FALSE(slot->Element->MovingNow()) << "at " << slot->Position.x << "," << slot->Position.y;
            EXPECT_FALSE(slot->Element->GetBrakingNow()) << "at " << slot->Position.x << "," << slot->Position.y;
        }
    }

    // Compares pointers, not looks: two red chips are different pieces, and a piece listed twice
    // counts as 2.
    int Count(const std::vector<std::shared_ptr<IElement>>& list, const std::shared_ptr<IElement>& element) const {
        return static_cast<int>(std::count(list.begin(), list.end(), element));
    }

    // Declared first and so destroyed last, because the runner and the audio player were made on a
    // node of its scene.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::shared_ptr<RoutineRunner::RoutineRunner> runner;
    std::shared_ptr<RecordedAudio> audio;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    Inject::Container container;
    std::unique_ptr<TextBoard> board;

    // What the scene's steps were asked for.
    std::vector<Points> points;
    std::vector<RemovalRequest> removals;
    std::vector<std::shared_ptr<IElement>> trapped;
    // removeHints counts the requests and hintsFinished the reported ends, so a test can tell a
    // removal that was asked for from one that has finished.
    int boosterSteps = 0, escortFinishes = 0, destroyerFinishes = 0, hintsFinished = 0, removeHints = 0;
    int fallHints = 0, instantFinishes = 0, nodesRemoved = 0;

private:
    // Lists the signals that have no command bound in this fixture; those given to BindSignal in
    // the constructor are not repeated here.
    void DeclareSignals() {
        container.DeclareSignal<ElementFallingSignal>();
        container.DeclareSignal<StopFallingSignal>();
        container.DeclareSignal<StartBrakingSignal>();
        container.DeclareSignal<StopBrakingSignal>();
        container.DeclareSignal<MatchVelocitySignal>();
        container.DeclareSignal<ElementRedirectSignal>();
        container.DeclareSignal<StartDisappearingSignal>();
        container.DeclareSignal<ElementEmitSignal>();
        container.DeclareSignal<ElementTrapSignal>();
        container.DeclareSignal<CollectResourceSignal>();
        container.DeclareSignal<AccruePointsSignal>();
        container.DeclareSignal<ElementRemovingSignal>();
        container.DeclareSignal<BombElementRemovingSignal>();
        container.DeclareSignal<JokerElementRemovingSignal>();
        container.DeclareSignal<PoliceElementRemovingSignal>();
        container.DeclareSignal<FreePadSignal>();
        container.DeclareSignal<NoMovesSignal>();
        container.DeclareSignal<RemoveMarkSignal>();
        container.DeclareSignal<NodeRemovedSignal>();
        container.DeclareSignal<TaskUpdateSignal>();
        container.DeclareSignal<ProcessBoostersSignal>();
        container.DeclareSignal<EscortsFallingFinishSignal>();
        container.DeclareSignal<DestroyersFallingFinishSignal>();
        container.DeclareSignal<RemoveSatellitesSignal>();
        container.DeclareSignal<SatellitesRemovingFinishSignal>();
        container.DeclareSignal<RemoveVolcanoesSignal>();
        container.DeclareSignal<VolcanoesRemovingFinishSignal>();
        container.DeclareSignal<HintsRemovingFinishSignal>();
        container.DeclareSignal<FinishGameInstantlySignal>();
    }

    void Listen() {
        // The qualified name is needed because this class's own Listen hides the one in the base.
        BoardViews::Listen(container);
        // The slot is dereferenced at once, so points have to be accrued with a slot that is not
        // null.
        listeners.Add(Signal<AccruePointsSignal>().Subscribe(
            [this](int amount, const SlotPtr& slot, const std::optional<ElementColor>& color) {
                points.push_back({amount, slot->Position, color});
            }));
        listeners.Add(Signal<ProcessBoostersSignal>().Subscribe([this] { ++boosterSteps; }));
        listeners.Add(Signal<EscortsFallingFinishSignal>().Subscribe([this] { ++escortFinishes; }));
        listeners.Add(Signal<DestroyersFallingFinishSignal>().Subscribe([this] { ++destroyerFinishes; }));
        listeners.Add(Signal<HintsRemovingFinishSignal>().Subscribe([this] { ++hintsFinished; }));
        // RemoveHintsSignal and FallHintsSignal also run their commands; these listeners do no
        // more than count the firings.
        listeners.Add(Signal<RemoveHintsSignal>().Subscribe([this] { ++removeHints; }));
        listeners.Add(Signal<FallHintsSignal>().Subscribe([this] { ++fallHints; }));
        listeners.Add(Signal<FinishGameInstantlySignal>().Subscribe([this] { ++instantFinishes; }));
        listeners.Add(Signal<NodeRemovedSignal>().Subscribe(
            [this](const std::shared_ptr<INode>&, const SlotPtr&, const RemoveElementOptions&) { ++nodesRemoved; }));

        // The removal of real pieces.
        listeners.Add(Signal<RemoveElementSignal>().Subscribe(
            [this](const ElementPtr& element, const RemoveElementOptions& options) {
                removals.push_back({element, options});
                if (!element || RemoveHintGuard::IsHintCopy(*element)) return;
                // A refused piece stays on the board, and its entry in removals is the one trace
                // of the request.
                if (!element->Removable() || !element->CanBeRemoved(options)) return;
                // The piece is told of its removal at once but keeps its slot until the answer, so
                // for that time the cell still counts as filled.
                element->Remove();
                // The capture is a copy of the shared pointer, which keeps the piece alive until
                // the answer has run.
                pending.push_back([element] {
                    // The slot is looked up again when the answer runs and emptied only if it
                    // still holds this piece, so a piece that has taken its place meanwhile is not
                    // wiped out.
                    if (const auto slot = element->GetSlot(); slot && slot->Element == element)
                        slot->SetElement(nullptr);
                    element->Dispose();
                });
            }));
        // The trap step.
        listeners.Add(Signal<ElementTrapSignal>().Subscribe(
            [this](const ElementPtr& element, const std::shared_ptr<IDecorator>& trap) {
                trapped.push_back(element);
                // Read before the swap and captured below, so the answer puts the piece back into
                // this same slot whatever the piece reports by then.
                const auto slot = element->GetSlot();
                // The trap takes the piece in before it takes the slot, so the slot does not show
                // a trap without its catch.
                trap->SetElement(element);
                slot->SetElement(trap);
                trap->Catch();
                pending.push_back([this, slot, element] {
                    slot->SetElement(element);
                    // The slot is released before the signal is fired, so the fall that follows
                    // finds it free again.
                    slot->ReleaseFall();
                    Signal<FallFieldSignal>().Fire();
                });
            }));
    }
};

}  // namespace Tidewell::Game::Testing
