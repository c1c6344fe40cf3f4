#pragma once
// The game scene's booster rows: arming, disarming, spending and buying boosters, and the garage bonus.
#include "platform/inject/Container.h"

namespace Tidewell::Game {

void BindBoosterRows(Inject::Container& container);

}  // namespace Tidewell::Game
