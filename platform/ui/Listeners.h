#pragma once
// The event of an interface control (a button's click, a slider's value): listeners are called in
// the order they were added; each addition returns a subscription that removes its listener when it
// ends, so a listener never outlives its owner. RemoveAllListeners drops every listener at once (their
// subscriptions then do nothing). Invoking calls the listeners present when it begins, even those
// removed meanwhile; one added meanwhile is first called by the next invocation.
//     _closeClick = _closeButton->OnClick().AddListener([this] { Close(); });
#include "platform/engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace UI {

template <class... Args>
class Listeners {
public:
    using Handler = std::function<void(Args...)>;

    Listeners() : _core(std::make_shared<Core>()) {}
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    [[nodiscard]] Engine::EventSubscription AddListener(Handler handler) {
        const auto id = _core->nextId++;
        _core->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Engine::EventSubscription(_core, id);
    }
    void RemoveAllListeners() { _core->handlers.clear(); }
    void Invoke(Args... args) {
        auto core = _core;  // a listener may destroy the control
        auto snapshot = core->handlers;
        for (auto& entry : snapshot) (*entry.handler)(args...);
    }
    std::size_t Count() const { return _core->handlers.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Core final : Engine::detail::EventRegistry {
        std::vector<Entry> handlers;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) override {
            std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace UI
