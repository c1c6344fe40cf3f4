#pragma once
// Unlimited madness: opening its window starts it, and starting it gives unlimited lives until the event's
// end. No points, no reward to take, no level hooks.
#include "events/BaseGameEvent.h"
#include "events/IRunnableEvent.h"
#include "platform/inject/Inject.h"

namespace Tidewell::Events {

class UnlimitedMadnessEvent final : public BaseGameEvent, public IRunnableEvent {
public:
    static constexpr const char* EventType = "unlimited_madness";

    INJECT(UnlimitedMadnessEvent(IEventsManager& manager, GameEventPrototype prototype))
        : BaseGameEvent(&manager, std::move(prototype)) {}

    std::string GetGiftSkin() const override { return "red"; }
    // Adds "Runned" (capital R) after the base keys.
    void ToDictionary(EventStateDictionary& data) const override;
    // A missing "Runned" reads as not started.
    void FromDictionary(const EventStateDictionary& data) override;

    bool Runned() const override { return _runned; }
    void SetRunned(bool value) override { _runned = value; }

private:
    bool _runned = false;
};

}  // namespace Tidewell::Events
