#pragma once
// The lobby's bonus grants: fired by their windows when the player takes the reward. Their commands come
// with the daily bonus, the welcome-back bonus and the moves chest.
#include "platform/inject/Signal.h"

namespace Tidewell::Meta {

class TakeMovesChestRewardSignal : public Inject::Signal<> {};
class TakeDailyBonusSignal : public Inject::Signal<> {};
class TakeAdditionalDailyBonusSignal : public Inject::Signal<> {};
class TakeWelcomeBonusSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Meta
