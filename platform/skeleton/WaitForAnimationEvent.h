#pragma once
// A wait a routine yields until an animation state raises a named event (or the event of a given
// definition). It listens from the moment it is made and stops listening at the first matching event,
// which releases it:
//     Skeleton::WaitForAnimationEvent spawned(animation.State(), "boosters_spawn");
//     animation.State().SetAnimation(0, "action_in", false);
//     co_await spawned;
// (WaitForAnimationEventsChain in the routine runner counts every event instead.)
#include "platform/engine/Event.h"
#include "platform/engine/IWait.h"
#include "platform/skeleton/AnimationState.h"

#include <string>

namespace Skeleton {

class WaitForAnimationEvent final : public Engine::IWait {
public:
    WaitForAnimationEvent(AnimationState& state, std::string eventName);
    WaitForAnimationEvent(AnimationState& state, const EventData& event);
    // Its handler points back at it: it stays where it was made.
    WaitForAnimationEvent(const WaitForAnimationEvent&) = delete;
    WaitForAnimationEvent& operator=(const WaitForAnimationEvent&) = delete;

    bool KeepWaiting() override { return !_fired; }
    bool Fired() const { return _fired; }
    // The event that released it (valid while its skeleton data lives).
    const AnimationEvent& Event() const { return _event; }

private:
    void Listen(AnimationState& state);

    std::string _eventName;
    const EventData* _target = nullptr;
    Engine::Connection _subscription;
    AnimationEvent _event;
    bool _fired = false;
};

}  // namespace Skeleton
