#pragma once
// The hint fall: a hint copy in its cell travels the way the real booster would, and every piece that can
// move in the direction tried moves with it. Unlike the board's fall it always tries Down, Left, Up and
// Right in that order, catches nothing in traps, plays no sound, scores and collects nothing and removes
// nothing at the edge: a copy that runs off the board waits in its ghost cell for the clean-up, which comes
// once a pass finds nothing to move.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Hints/HintMoves.h"
#include "board/Motion/CommandLife.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <optional>

namespace Tidewell::Game {

class FallHintsCommand {
public:
    INJECT(FallHintsCommand(
        Game& game, GameSettings& settings, HintMoves& moves, std::shared_ptr<ElementFallingSignal> elementFalling,
        std::shared_ptr<StopFallingSignal> stopFalling, std::shared_ptr<ElementRedirectSignal> elementRedirect,
        std::shared_ptr<StartBrakingSignal> startBraking, std::shared_ptr<StopBrakingSignal> stopBraking,
        std::shared_ptr<StartDisappearingSignal> startDisappearing, std::shared_ptr<RemoveHintsSignal> removeHints,
        std::shared_ptr<FallHintsSignal> fallHints))
        : _game(game), _settings(settings), _moves(moves), _elementFalling(std::move(elementFalling)),
          _stopFalling(std::move(stopFalling)), _elementRedirect(std::move(elementRedirect)),
          _startBraking(std::move(startBraking)), _stopBraking(std::move(stopBraking)),
          _startDisappearing(std::move(startDisappearing)), _removeHints(std::move(removeHints)),
          _fallHints(std::move(fallHints)) {}

    void Execute();

    // The first of Down, Left, Up, Right with a piece able to move that way; None when there is none.
    ElementDirection DetectFallDirection() const;
    // A sweep in the direction; true when `element` moved.
    bool Fall(const IElement* element, ElementDirection fallDirection);
    // Leaving the board: a chip, joker or bomb.
    static bool CheckDisapear(const IElement& element);
    // The way on for the piece in `slot`, in its own direction or the one given.
    static std::optional<ExitNode> FindExitNode(const Slot& slot);
    static std::optional<ExitNode> FindExitNode(const Slot& slot, ElementDirection direction);

private:
    bool FallElement(Slot& slot, const IElement* element, ElementDirection fallDirection, bool result);
    void UpdateElementMovingState(const std::shared_ptr<Slot>& exitSlot);
    // From the piece's new cell: -100 when it goes on (or cannot leave from a ghost cell), 0 when it is
    // leaving the board, `depth` when it stops that many cells from here and brakes.
    static int CheckElementState(const Slot& slot, ElementDirection direction, int depth);
    void OnElementMovingCompleted(const std::shared_ptr<Slot>& exitSlot, const std::shared_ptr<IElement>& piece,
                                  unsigned int ticket);

    Game& _game;
    GameSettings& _settings;
    HintMoves& _moves;
    std::shared_ptr<ElementFallingSignal> _elementFalling;
    std::shared_ptr<StopFallingSignal> _stopFalling;
    std::shared_ptr<ElementRedirectSignal> _elementRedirect;
    std::shared_ptr<StartBrakingSignal> _startBraking;
    std::shared_ptr<StopBrakingSignal> _stopBraking;
    std::shared_ptr<StartDisappearingSignal> _startDisappearing;
    std::shared_ptr<RemoveHintsSignal> _removeHints;
    std::shared_ptr<FallHintsSignal> _fallHints;
    unsigned int _fallsCount = 0;
    unsigned int _turnsCount = 0;
    CommandLife _life;
};

}  // namespace Tidewell::Game
