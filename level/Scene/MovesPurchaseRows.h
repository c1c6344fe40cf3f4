#pragma once
// The game scene's out-of-moves offer: the check after a move, the purchase and the refusal.
#include "platform/inject/Container.h"

namespace Tidewell::Game {

// Runs after the scene's other signals are declared.
void BindMovesPurchaseRows(Inject::Container& container);

}  // namespace Tidewell::Game
