#pragma once
// A plain multicast event of a view or a service (not a declared signal):
//
//   Engine::Event<> Clicked;
//   Engine::EventSubscription s = Clicked.Add([] { ... });   // ends with s
//   Clicked.Raise();
//
// Raising calls the handlers added at that moment, in the order they were added, even those removed during
// the raise; a handler added during a raise is first called by the next one. The same handler may be added
// twice. A subscription may outlive its event.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {
class EventRegistry {
public:
    virtual ~EventRegistry() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

class [[nodiscard]] EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(std::weak_ptr<detail::EventRegistry> registry, std::uint64_t id)
        : _registry(std::move(registry)), _id(id) {}
    EventSubscription(EventSubscription&& other) noexcept
        : _registry(std::move(other._registry)), _id(std::exchange(other._id, 0)) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Remove();
            _registry = std::move(other._registry);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Remove(); }

    void Remove() {
        if (_id == 0) return;
        if (auto registry = _registry.lock()) registry->Remove(_id);
        _id = 0;
    }
    bool Active() const { return _id != 0 && !_registry.expired(); }

private:
    std::weak_ptr<detail::EventRegistry> _registry;
    std::uint64_t _id = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventSubscription Add(Handler handler) {
        auto id = _core->nextId++;
        _core->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return EventSubscription(_core, id);
    }

    void Raise(Args... args) {
        auto core = _core;  // a handler may destroy the event's owner
        auto snapshot = core->handlers;
        for (auto& entry : snapshot) (*entry.handler)(args...);
    }

    std::size_t Count() const { return _core->handlers.size(); }
    // Drops every handler at once; their subscriptions then do nothing.
    void Clear() { _core->handlers.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Core final : detail::EventRegistry {
        std::vector<Entry> handlers;
        std::uint64_t nextId = 1;
        void Remove(std::uint64_t id) override {
            std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<Core> _core;
};

}  // namespace Engine
