#pragma once
// A live event that the player starts by opening its window.

namespace Tidewell::Events {

class IRunnableEvent {
public:
    virtual ~IRunnableEvent() = default;
    virtual bool Runned() const = 0;
    virtual void SetRunned(bool value) = 0;
};

}  // namespace Tidewell::Events
