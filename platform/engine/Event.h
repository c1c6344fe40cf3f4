#pragma once
// A multicast event of a view or a service, and the one list of listeners under every declared signal,
// interface listener and runtime hook:
//
//   Engine::Event<int> Scored;
//   Engine::Connection c = Scored.Add([](int points) { ... });       // ends with c
//   Engine::Connection d = Scored.Add(this, &Panel::OnScored, 10);   // (object, method), priority 10
//   Scored.Raise(3);
//
// Raising calls the listeners higher priority first, ties in the order they were added. Listeners added
// during a raise, and Clear, count from the next one; a listener whose connection is destroyed or
// disconnected is skipped at once; a raise begun inside a listener is a later raise (see Connection.h).
// A listener ends only through its connection or Clear. The same function may be added twice, the same
// (object, method) only once while it is connected: twice would be a subscriber calling itself twice. An
// exception from a listener leaves the raise, and the event stays usable. A listener may destroy the event
// while it is raised.
// The list itself is untyped (EventList.h); the template only holds and calls the handlers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"
#include "platform/engine/EventList.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<detail::EventList>()) {}
    ~Event() { _core->WhenEmptied(nullptr); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Handler handler, int priority = 0) {
        return Connection(_core, _core->Add(Hold(std::move(handler)), {}, priority));
    }

    template <class T>
    Connection Add(T* object, void (T::*method)(Args...), int priority = 0) {
        const auto key = detail::ListenerKey::Of(object, method);
        if (_core->Find(key) != nullptr) throw std::logic_error("The listener is already added");
        auto handler = [object, method](Args... args) { (object->*method)(args...); };
        return Connection(_core, _core->Add(Hold(std::move(handler)), key, priority));
    }

    template <class T>
    bool Contains(T* object, void (T::*method)(Args...)) const {
        return _core->Find(detail::ListenerKey::Of(object, method)) != nullptr;
    }

    void Raise(Args... args) {
        auto core = _core;  // a listener may destroy the event's owner
        detail::EventList::Raising raising(*core);
        const std::uint64_t began = raising.Began();
        if (core->Sorted()) {
            // What is added from here on goes after `count` and is not reached by this raise.
            const std::size_t count = core->Size();
            for (std::size_t i = 0; i < count; ++i) {
                auto& entry = core->At(i);
                if (entry.Reaches(began)) static_cast<Entry&>(entry).handler(args...);
            }
            return;
        }
        for (auto* entry : core->InOrder(began))
            if (entry->Reaches(began)) static_cast<Entry*>(entry)->handler(args...);
    }

    // Listeners that count from the next raise.
    std::size_t Count() const { return _core->Count(); }

    // Ends every listener from the next raise; their connections then do nothing.
    void Clear() { _core->Clear(); }

    // Run each time the last listener leaves (a signal forgets that it fired).
    void WhenEmptied(std::function<void()> action) { _core->WhenEmptied(std::move(action)); }

private:
    struct Entry final : detail::EventList::Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };

    // Held as the list's own entry type: no owner type per argument list.
    static std::unique_ptr<detail::EventList::Entry> Hold(Handler handler) {
        return std::unique_ptr<detail::EventList::Entry>(new Entry(std::move(handler)));
    }

    std::shared_ptr<detail::EventList> _core;
};

}  // namespace Engine
