/*
 * Builds a hint copy of a pending booster and sends it off through Launch; the callback handed
 * over ends the copy's move and fires the hint fall.
 */
#include "board/Hints/EmitHintCommand.h"

#include "board/Turn/Launch.h"

namespace Tidewell::Game {

std::shared_ptr<IElement> EmitHintCommand::GetActiveBoosterHint() const {
    // The list order is the priority: with ActiveBooster and GarageBooster both set, ActiveBooster
    // is copied.
    for (const auto* pending : {&_game.ActiveBooster, &_game.GarageBooster, &_game.MatchBonusBooster}) {
        if (*pending) return Launch::MakeBooster(**pending, true);
    }
    return nullptr;
}

void EmitHintCommand::Execute(const SlotPtr& slot) {
    const auto copy = GetActiveBoosterHint();
    // A copy never takes the place of a piece.
    if (!copy || !slot || slot->Element) return;
    Launch::PutOnItsWay(*slot, copy, *_elementEmit, _life.Guard([this, copy] {
        copy->NotifyMoveCompleted();
        _fallHints->Fire();
    }));
}

}  // namespace Tidewell::Game
