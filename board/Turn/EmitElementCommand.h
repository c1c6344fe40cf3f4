#pragma once
// A launch from a pressed emitter. The move is taken at once (the move's start, whose moves panel flies its
// move bubble); when the bubble has arrived the piece comes: the first pending booster (armed, level-start,
// garage, match bonus), else a chip of the generator's kept colour. It grows in on the emitter's cell and
// travels straight in the launch direction, a cell a step, stopping before the first piece, water or closed
// cell: the finish cell of the move search. There it lands and the move goes on from that cell. A piece whose
// straight way leaves the board lands on the emitter, and the fall carries it off over the edge, where leaving
// pieces score.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Motion/CommandLife.h"
#include "board/Queries/Generator.h"
#include "board/Queries/MovesFinder.h"
#include "board/Turn/BoardLayout.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class EmitElementCommand {
public:
    // The move bubble starts a little inside the emitter's centre.
    static constexpr float BubbleStartScale = 0.95f;

    struct Signals {
        std::shared_ptr<MoveMadeStartSignal> moveMadeStart;
        std::shared_ptr<MoveMadeContinueSignal> moveMadeContinue;
        std::shared_ptr<ApplyBoosterSignal> applyBooster;
        std::shared_ptr<ElementEmitSignal> elementEmit;
        std::shared_ptr<ElementFallingSignal> elementFalling;
        std::shared_ptr<StopFallingSignal> stopFalling;
        std::shared_ptr<MoveMadeFinishSignal> moveMadeFinish;
    };

    INJECT(EmitElementCommand(
        Game& game, IRoutineRunner& routineRunner, Generator& generator, MovesFinder& movesFinder,
        Inject::Optional<IBoardLayout> layout, std::shared_ptr<MoveMadeStartSignal> moveMadeStart,
        std::shared_ptr<MoveMadeContinueSignal> moveMadeContinue, std::shared_ptr<ApplyBoosterSignal> applyBooster,
        std::shared_ptr<ElementEmitSignal> elementEmit, std::shared_ptr<ElementFallingSignal> elementFalling,
        std::shared_ptr<StopFallingSignal> stopFalling, std::shared_ptr<MoveMadeFinishSignal> moveMadeFinish))
        : _game(game), _routineRunner(routineRunner), _generator(generator), _movesFinder(movesFinder),
          _layout(std::move(layout)), _signals{std::move(moveMadeStart),  std::move(moveMadeContinue),
                                               std::move(applyBooster),   std::move(elementEmit),
                                               std::move(elementFalling), std::move(stopFalling),
                                               std::move(moveMadeFinish)} {}

    void Execute(const SlotPtr& slot);

    // The launch step: builds the piece and puts it on its way.
    void EmitElement(const SlotPtr& slot);
    // The first pending booster as a piece, taken off `Game` (an armed one is the booster controls' to clear);
    // none without one.
    std::shared_ptr<IElement> GetActiveBooster(const SlotPtr& slot);
    void OnElementEmitCompleted(const std::shared_ptr<IElement>& element);

private:
    static Engine::Routine WaitForBubble(std::weak_ptr<const char> life, EmitElementCommand& command, SlotPtr slot,
                                         Render::Vector2 from);
    void Travel(const std::shared_ptr<IElement>& element, const SlotPtr& finish);

    Game& _game;
    IRoutineRunner& _routineRunner;
    Generator& _generator;
    MovesFinder& _movesFinder;
    Inject::Optional<IBoardLayout> _layout;
    Signals _signals;
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
    CommandLife _life;
};

}  // namespace Tidewell::Game
