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
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Connection.h"

namespace Engine {

namespace detail {
// Identity of an (object, method) listener, so it is not added twice; a plain function has none.
struct ListenerKey {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};

    template <class T, class M>
    static ListenerKey Of(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method));
        ListenerKey key;
        key.object = object;
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    bool operator==(const ListenerKey& other) const {
        return object == other.object && std::memcmp(method, other.method, sizeof(method)) == 0;
    }
};
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _core(std::make_shared<Core>()) {}
    ~Event() { _core->whenEmptied = nullptr; }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Add(Handler handler, int priority = 0) {
        return Connection(_core, _core->Add(std::move(handler), {}, priority));
    }

    template <class T>
    Connection Add(T* object, void (T::*method)(Args...), int priority = 0) {
        const auto key = detail::ListenerKey::Of(object, method);
        if (_core->Find(key) != nullptr) throw std::logic_error("The listener is already added");
        auto handler = [object, method](Args... args) { (object->*method)(args...); };
        return Connection(_core, _core->Add(std::move(handler), key, priority));
    }

    template <class T>
    bool Contains(T* object, void (T::*method)(Args...)) const {
        return _core->Find(detail::ListenerKey::Of(object, method)) != nullptr;
    }

    void Raise(Args... args) {
        auto core = _core;  // a listener may destroy the event's owner
        core->Call(args...);
    }

    // Listeners that count from the next raise.
    std::size_t Count() const { return _core->live; }

    // Ends every listener from the next raise; their connections then do nothing.
    void Clear() {
        const std::uint64_t stamp = ++_core->clock;
        for (auto& entry : _core->entries)
            if (entry->Counts()) _core->Unlist(*entry, stamp);
        _core->Tidy();
    }

    // Run each time the last listener leaves (a signal forgets that it fired).
    void WhenEmptied(std::function<void()> action) { _core->whenEmptied = std::move(action); }

private:
    // Stamps come from one clock: an entry's id is the time it was added, `until` the time it stopped
    // counting (never, or before every raise once its connection is gone).
    static constexpr std::uint64_t Never = ~std::uint64_t{0};
    static constexpr std::uint64_t Gone = 0;

    struct Entry {
        std::uint64_t id;
        std::uint64_t until;
        int priority;
        detail::ListenerKey key;
        Handler handler;

        bool Counts() const { return until == Never; }
        bool Reaches(std::uint64_t began) const { return id < began && began < until; }
    };

    struct Core final : detail::ListenerRegistry {
        // Sorted by priority descending, then id, except for a tail added during a raise (sorted in when
        // the last raise ends). Entries never move in memory and none is erased while a raise runs.
        std::vector<std::unique_ptr<Entry>> entries;
        std::size_t sorted = 0;  // length of the sorted part
        std::uint64_t clock = 0;
        std::size_t live = 0;
        int depth = 0;  // raises under way
        bool dirty = false;
        std::function<void()> whenEmptied;

        std::uint64_t Add(Handler handler, detail::ListenerKey key, int priority) {
            const std::uint64_t id = ++clock;
            auto entry = std::make_unique<Entry>(Entry{id, Never, priority, key, std::move(handler)});
            ++live;
            if (depth > 0) {
                entries.push_back(std::move(entry));  // a raise under way keeps its places
                dirty = true;
            } else {
                entries.insert(std::find_if(entries.begin(), entries.end(),
                                            [&](const std::unique_ptr<Entry>& e) { return e->priority < priority; }),
                               std::move(entry));
                sorted = entries.size();
            }
            return id;
        }

        template <class... A>
        void Call(A&... args) {
            const std::uint64_t began = ++clock;
            // Ends the raise even when a listener throws, so later raises and subscriptions still work.
            struct Raising {
                Core& core;
                explicit Raising(Core& c) : core(c) { ++core.depth; }
                ~Raising() {
                    if (--core.depth == 0 && core.dirty) core.Settle();
                }
                Raising(const Raising&) = delete;
                Raising& operator=(const Raising&) = delete;
            } raising(*this);
            if (sorted == entries.size()) {
                // What is added from here on goes after `count` and is not reached by this raise.
                const std::size_t count = entries.size();
                for (std::size_t i = 0; i < count; ++i) {
                    Entry& entry = *entries[i];
                    if (entry.Reaches(began)) entry.handler(args...);
                }
                return;
            }
            CallInOrder(began, args...);
        }

        // A raise inside a raise that added listeners: it reaches them in their order too.
        template <class... A>
        void CallInOrder(std::uint64_t began, A&... args) {
            std::vector<Entry*> order;
            for (auto& entry : entries)
                if (entry->Reaches(began)) order.push_back(entry.get());
            std::sort(order.begin(), order.end(), Before);
            for (Entry* entry : order)
                if (entry->Reaches(began)) entry->handler(args...);
        }

        static bool Before(const Entry* a, const Entry* b) {
            return a->priority != b->priority ? a->priority > b->priority : a->id < b->id;
        }

        Entry* Find(const detail::ListenerKey& key) const {
            if (key.object == nullptr) return nullptr;
            for (auto& entry : entries)
                if (entry->Counts() && entry->key == key) return entry.get();
            return nullptr;
        }

        Entry* FindId(std::uint64_t id) const {
            for (auto& entry : entries)
                if (entry->id == id) return entry.get();
            return nullptr;
        }

        void Unlist(Entry& entry, std::uint64_t stamp) {
            entry.until = stamp;
            if (--live == 0 && whenEmptied) whenEmptied();
        }

        // Erases what no longer counts and sorts in the tail, unless a raise is walking the list.
        void Tidy() {
            if (depth > 0) {
                dirty = true;
                return;
            }
            Settle();
        }

        void Settle() {
            dirty = false;
            const bool tail = sorted != entries.size();
            std::vector<std::unique_ptr<Entry>> gone;
            for (auto& entry : entries)
                if (!entry->Counts()) gone.push_back(std::move(entry));
            std::erase(entries, nullptr);
            if (tail)
                std::sort(entries.begin(), entries.end(),
                          [](const std::unique_ptr<Entry>& x, const std::unique_ptr<Entry>& y) {
                              return Before(x.get(), y.get());
                          });
            sorted = entries.size();
            // `gone` is destroyed after the list is whole again: a handler's captures may end other connections.
        }

        void Drop(std::uint64_t id) override {
            Entry* entry = FindId(id);
            if (entry == nullptr || entry->until == Gone) return;
            if (entry->Counts()) Unlist(*entry, Gone);
            entry->until = Gone;
            Tidy();
        }

        bool Has(std::uint64_t id) const override {
            const Entry* entry = FindId(id);
            return entry != nullptr && entry->Counts();
        }
    };

    std::shared_ptr<Core> _core;
};

}  // namespace Engine
