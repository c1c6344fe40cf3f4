#pragma once
// The lucky-camera live event as the level windows read it: the boosters bonus a level starts with.
// The event itself comes with the live events; nothing implements it yet.
#include "core/Game/LuckyCameraReward.h"
#include "events/BaseGameEvent.h"

namespace Tidewell::Events {

class LuckyCameraEvent : public BaseGameEvent {
public:
    // The bonus a level starts with: the first booster becomes the level's start booster.
    using Reward = Game::LuckyCameraReward;

    virtual Reward GetBoostersBonus() const = 0;
};

}  // namespace Tidewell::Events
