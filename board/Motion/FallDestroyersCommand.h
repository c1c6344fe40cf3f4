#pragma once
// The destroyer step, once per move: every destroyer moves one cell in its direction, removing the piece it
// runs over. One that cannot move waits a physics step instead. After its stop a destroyer that faces no way
// on turns back, and one standing on a turn arrow takes the arrow's direction, for the next move's step.
#include "board/BoardSignals.h"
#include "board/Elements/Pieces/Destroyer.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>

namespace Tidewell::Game {

class FallDestroyersCommand {
public:
    INJECT(FallDestroyersCommand(Game& game, GameSettings& settings, IRoutineRunner& routineRunner,
                                 std::shared_ptr<ElementFallingSignal> elementFalling,
                                 std::shared_ptr<StopFallingSignal> stopFalling,
                                 std::shared_ptr<ElementRedirectSignal> elementRedirect,
                                 std::shared_ptr<DestroyersFallingFinishSignal> destroyersFallingFinish,
                                 std::shared_ptr<RemoveElementSignal> removeElement))
        : _game(game), _settings(settings), _routineRunner(routineRunner), _elementFalling(std::move(elementFalling)),
          _stopFalling(std::move(stopFalling)), _elementRedirect(std::move(elementRedirect)),
          _destroyersFallingFinish(std::move(destroyersFallingFinish)), _removeElement(std::move(removeElement)) {}

    void Execute();

    // Turns a stopped destroyer: back when it faces no way on, else to its cell's turn arrow.
    void TryRedirectElement(const std::shared_ptr<Destroyer>& destroyer);

private:
    // The first way on in the destroyer's direction into a cell of the board, empty or holding a piece a
    // destroyer runs over.
    static std::optional<ExitNode> FindExitNode(const Slot& slot, const Destroyer& destroyer);
    static bool Destroyable(const IElement& element);
    void OnMoveCompleted(const std::shared_ptr<Destroyer>& destroyer);

    Game& _game;
    GameSettings& _settings;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<ElementFallingSignal> _elementFalling;
    std::shared_ptr<StopFallingSignal> _stopFalling;
    std::shared_ptr<ElementRedirectSignal> _elementRedirect;
    std::shared_ptr<DestroyersFallingFinishSignal> _destroyersFallingFinish;
    std::shared_ptr<RemoveElementSignal> _removeElement;
    unsigned int _fallsCount = 0;
    CommandLife _life;
};

}  // namespace Tidewell::Game
