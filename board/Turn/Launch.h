#pragma once
// What a real launch and a booster tutorial's ghost launch share: the booster pieces they launch, and putting
// a piece on its way from an emitter (on the emitter's cell, moving, facing the launch direction, growing in
// on the views, which call back when it has).
#include "board/BoardSignals.h"
#include "board/Slot.h"
#include "core/Game/BoosterType.h"

#include <functional>
#include <memory>

namespace Tidewell::Game {

namespace Launch {

// A Police, Bomb or Joker facing down; a hint copy with `hint`.
std::shared_ptr<IElement> MakeBooster(BoosterType type, bool hint);
void PutOnItsWay(Slot& emitter, const std::shared_ptr<IElement>& piece, ElementEmitSignal& elementEmit,
                 std::function<void()> onComplete);

}  // namespace Launch

}  // namespace Tidewell::Game
