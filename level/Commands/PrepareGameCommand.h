#pragma once
// The start-of-level show, a routine on the shared runner: field, pieces, decorators, the start plate and
// the hints, each shown by whoever answers its signal, then the level is prepared. Without a field view
// nobody answers the first request: the show waits there for good, holding its animation and interface lock.
// The routine keeps its own share of the record and the signals: the runner outlives the scene.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Game {

class PrepareGameCommand {
public:
    static constexpr float PlateDelay = 0.15f;

    struct Signals {
        std::shared_ptr<ShowFieldSignal> showField;
        std::shared_ptr<FieldShownSignal> fieldShown;
        std::shared_ptr<ShowElementsSignal> showElements;
        std::shared_ptr<ElementsShownSignal> elementsShown;
        std::shared_ptr<ShowDecoratorsSignal> showDecorators;
        std::shared_ptr<DecoratorsShownSignal> decoratorsShown;
        std::shared_ptr<ShowStartGamePlateSignal> showStartGamePlate;
        std::shared_ptr<StartGamePlateShownSignal> startGamePlateShown;
        std::shared_ptr<ShowHintsSignal> showHints;
        std::shared_ptr<HintsShownSignal> hintsShown;
        std::shared_ptr<GamePreparedSignal> gamePrepared;
        std::shared_ptr<RequestGameIterationSignal> requestGameIteration;
    };

    INJECT(PrepareGameCommand(
        std::shared_ptr<Game> game, IRoutineRunner& routineRunner, std::shared_ptr<ShowFieldSignal> showField,
        std::shared_ptr<FieldShownSignal> fieldShown, std::shared_ptr<ShowElementsSignal> showElements,
        std::shared_ptr<ElementsShownSignal> elementsShown, std::shared_ptr<ShowDecoratorsSignal> showDecorators,
        std::shared_ptr<DecoratorsShownSignal> decoratorsShown,
        std::shared_ptr<ShowStartGamePlateSignal> showStartGamePlate,
        std::shared_ptr<StartGamePlateShownSignal> startGamePlateShown, std::shared_ptr<ShowHintsSignal> showHints,
        std::shared_ptr<HintsShownSignal> hintsShown, std::shared_ptr<GamePreparedSignal> gamePrepared,
        std::shared_ptr<RequestGameIterationSignal> requestGameIteration))
        : _game(std::move(game)),
          _routineRunner(routineRunner), _signals{std::move(showField),          std::move(fieldShown),
                                                  std::move(showElements),       std::move(elementsShown),
                                                  std::move(showDecorators),     std::move(decoratorsShown),
                                                  std::move(showStartGamePlate), std::move(startGamePlateShown),
                                                  std::move(showHints),          std::move(hintsShown),
                                                  std::move(gamePrepared),       std::move(requestGameIteration)} {}

    void Execute();

private:
    static Engine::Routine Show(std::shared_ptr<Game> game, Signals signals);

    std::shared_ptr<Game> _game;
    IRoutineRunner& _routineRunner;
    Signals _signals;
};

}  // namespace Tidewell::Game
