#pragma once
// Signals the lobby's container declares for its own parts.
#include "core/Meta/LocationUnlockReward.h"
#include "core/Meta/TakeMovesChestRewardSignal.h"
#include "platform/inject/Signal.h"

#include <memory>

namespace Tidewell::Meta {

// The return pin asks the map to scroll to the player's level.
class ScrollToCurrentLevel : public Inject::Signal<> {};
// The player's chip is inside the visible part of the map.
class CurrentLevelVisibleSignal : public Inject::Signal<> {};
// The player's chip is outside the visible part: true above it, false below.
class CurrentLevelInvisibleSignal : public Inject::Signal<bool> {};
// Grants a location reward (null: nothing) for a location id (-1: the finished map).
class TakeLocationRewardSignal : public Inject::Signal<std::shared_ptr<const LocationUnlockReward>, int> {};
// Grants the welcome-back bonus; the rule is tested before the window shows.
class TakeWelcomeBonusSignal : public Inject::Signal<> {};
// An equipment item was equipped.
class EquipItemSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Meta
