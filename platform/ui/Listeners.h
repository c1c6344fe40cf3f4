#pragma once
// The event of an interface control (a button's click, a slider's value): listeners are called in
// the order they were added; each addition returns a connection that removes its listener when it
// ends, so a listener never outlives its owner. Invoking follows the rule of every listener list
// (platform/engine/Connection.h): listeners added or removed meanwhile, RemoveAllListeners included, count
// from the next invocation, and one whose connection ends meanwhile is skipped at once.
//     _closeClick = _closeButton->OnClick().AddListener([this] { Close(); });
#include "platform/engine/Event.h"

#include <functional>

namespace UI {

template <class... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Engine::Connection AddListener(Handler handler) { return _event.Add(std::move(handler)); }
    void RemoveAllListeners() { _event.Clear(); }
    void Invoke(Args... args) { _event.Raise(args...); }
    std::size_t Count() const { return _event.Count(); }

private:
    Engine::Event<Args...> _event;
};

}  // namespace UI
