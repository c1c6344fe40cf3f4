#pragma once
// The escort step: trains of a head and its cars travel along their routes, from an escort emitter to the
// board's edge, cell by cell, each finished move starting a new sweep. The emitter releases its cars one at
// a time, one physics step after a piece has moved out of it. Trains do not move in the fall passes.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tidewell::Game {

class FallEscortsCommand {
public:
    INJECT(FallEscortsCommand(
        Game& game, GameSettings& settings, IRoutineRunner& routineRunner,
        std::shared_ptr<ElementFallingSignal> elementFalling, std::shared_ptr<StopFallingSignal> stopFalling,
        std::shared_ptr<RemoveElementSignal> removeElement, std::shared_ptr<ElementRedirectSignal> elementRedirect,
        std::shared_ptr<EscortsFallingFinishSignal> escortsFallingFinish,
        std::shared_ptr<ElementEmitSignal> elementEmit, std::shared_ptr<StartDisappearingSignal> startDisappearing))
        : _game(game), _settings(settings), _routineRunner(routineRunner), _elementFalling(std::move(elementFalling)),
          _stopFalling(std::move(stopFalling)), _removeElement(std::move(removeElement)),
          _elementRedirect(std::move(elementRedirect)), _escortsFallingFinish(std::move(escortsFallingFinish)),
          _elementEmit(std::move(elementEmit)), _startDisappearing(std::move(startDisappearing)) {}

    // Moves the trains that can move, cars without their head included; sets Game.EscortsMoved when one
    // did. A step that moves nothing finishes one physics step later.
    void Execute();

private:
    // Every train piece, farthest along its route first, route after route in emitter order; true when
    // `piece` moved.
    bool Sweep(const IElement* piece);
    std::vector<std::shared_ptr<Slot>> RoutePieces(const std::shared_ptr<Slot>& emitter) const;
    bool MoveEscort(const std::shared_ptr<Slot>& slot, const IElement* piece);
    // The head follows its route into empty route cells; a car may also leave the route into a ghost cell
    // ahead of it.
    static std::optional<ExitNode> FindExitNode(const Slot& slot, const IElement& element);
    void OnMoveCompleted(const std::shared_ptr<Slot>& slot);
    void CheckForRemoval(const std::shared_ptr<IElement>& element);
    void ReleaseFollower(const std::shared_ptr<Slot>& emitter);

    Game& _game;
    GameSettings& _settings;
    IRoutineRunner& _routineRunner;
    std::shared_ptr<ElementFallingSignal> _elementFalling;
    std::shared_ptr<StopFallingSignal> _stopFalling;
    std::shared_ptr<RemoveElementSignal> _removeElement;
    std::shared_ptr<ElementRedirectSignal> _elementRedirect;
    std::shared_ptr<EscortsFallingFinishSignal> _escortsFallingFinish;
    std::shared_ptr<ElementEmitSignal> _elementEmit;
    std::shared_ptr<StartDisappearingSignal> _startDisappearing;
    unsigned int _fallsCount = 0;
    CommandLife _life;
};

}  // namespace Tidewell::Game
