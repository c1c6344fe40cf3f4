#pragma once
// The runtime's hooks (pumps, render hooks, render contributors): callbacks without arguments, run in the
// order they were added, under the rule of every listener list (Connection.h). Unlike an event's, an
// exception from one callback is logged and the others still run. Main thread only.
#include <cstddef>
#include <functional>

#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"

namespace Engine {

class CallbackList {
public:
    Connection Add(std::function<void()> callback);
    void Run();
    std::size_t Size() const { return _callbacks.Count(); }

private:
    Event<> _callbacks;
};

}  // namespace Engine
