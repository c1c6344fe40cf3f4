#pragma once
// The base of every live event, as far as commerce reads it.
#include <typeinfo>

namespace Tidewell::Events {

class BaseGameEvent {
public:
    virtual ~BaseGameEvent() = default;
    virtual bool Active() const = 0;
};

}  // namespace Tidewell::Events
