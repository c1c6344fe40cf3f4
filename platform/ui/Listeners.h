#pragma once
// The event of an interface control (a button's click, a slider's value): listeners are called in
// the order they were added; each addition returns a subscription that removes its listener when it
// ends, so a listener never outlives its owner. RemoveAllListeners drops every listener at once (their
// subscriptions then do nothing). Invoking calls the listeners present when it begins, even those
// removed meanwhile; one added meanwhile is first called by the next invocation.
//     _closeClick = _closeButton->OnClick().AddListener([this] { Close(); });
#include "platform/engine/Event.h"

#include <functional>

namespace UI {

template <class... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Engine::EventSubscription AddListener(Handler handler) { return _event.Add(std::move(handler)); }
    void RemoveAllListeners() { _event.Clear(); }
    void Invoke(Args... args) { _event.Raise(args...); }
    std::size_t Count() const { return _event.Count(); }

private:
    Engine::Event<Args...> _event;
};

}  // namespace UI
