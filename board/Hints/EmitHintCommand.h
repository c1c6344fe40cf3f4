#pragma once
// A booster tutorial's ghost launch: a hint copy of the booster the player has pending (armed, garage or
// match bonus; not the level's start booster) is launched from the tutorial's emitter like a real piece, then
// the hint fall carries it along its way and the clean-up takes it off. No move is taken, no pending booster
// is cleared, and the launch under way is not marked. With no booster pending, or a piece already on the
// emitter, nothing is launched.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Motion/CommandLife.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class EmitHintCommand {
public:
    INJECT(EmitHintCommand(Game& game, std::shared_ptr<ElementEmitSignal> elementEmit,
                           std::shared_ptr<FallHintsSignal> fallHints))
        : _game(game), _elementEmit(std::move(elementEmit)), _fallHints(std::move(fallHints)) {}

    void Execute(const SlotPtr& slot);

    // The hint copy of the first pending booster; none without one.
    std::shared_ptr<IElement> GetActiveBoosterHint() const;

private:
    Game& _game;
    std::shared_ptr<ElementEmitSignal> _elementEmit;
    std::shared_ptr<FallHintsSignal> _fallHints;
    CommandLife _life;
};

}  // namespace Tidewell::Game
