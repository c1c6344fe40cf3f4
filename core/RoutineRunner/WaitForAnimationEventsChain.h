#pragma once
// Waits for events of a skeletal animation, by definition or by name. It counts: each event releases
// exactly one wait, so events that come before the routine waits are not lost. It stays subscribed
// across waits; NowWaitFor() moves it to another state and event.
#include <string>

#include "platform/engine/IWait.h"
#include "platform/skeleton/AnimationState.h"

namespace Tidewell::RoutineRunner {

class WaitForAnimationEventsChain final : public Engine::IWait {
public:
    WaitForAnimationEventsChain(Skeleton::AnimationState& state, const Skeleton::EventData& targetEvent);
    WaitForAnimationEventsChain(Skeleton::AnimationState& state, std::string eventName);

    // Its handler points back at it: it stays where it was made.
    WaitForAnimationEventsChain(const WaitForAnimationEventsChain&) = delete;
    WaitForAnimationEventsChain& operator=(const WaitForAnimationEventsChain&) = delete;

    bool KeepWaiting() override;
    void Reset() override { _wasFiredCounter = 0; }
    void Clear() { _subscription.Disconnect(); }

    WaitForAnimationEventsChain& NowWaitFor(Skeleton::AnimationState& state, const Skeleton::EventData& targetEvent);
    WaitForAnimationEventsChain& NowWaitFor(Skeleton::AnimationState& state, std::string eventName);

    int Count() const { return _wasFiredCounter; }

private:
    void Listen(Skeleton::AnimationState& state);

    const Skeleton::EventData* _targetEvent = nullptr;
    std::string _eventName;
    Engine::Connection _subscription;
    int _wasFiredCounter = 0;
};

}  // namespace Tidewell::RoutineRunner
