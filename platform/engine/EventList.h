#pragma once
// The untyped part of every Engine::Event: its entries, their order and stamps, and the rule of Connection.h.
// An event only adds its handlers and calls them; keeping this out of the template keeps each argument list
// of an event (every declared signal has one) cheap to compile.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Connection.h"

namespace Engine::detail {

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

class EventList final : public ListenerRegistry {
public:
    // Stamps come from one clock: an entry's id is the time it was added, `until` the time it stopped
    // counting (never, or before every raise once its connection is gone).
    static constexpr std::uint64_t Never = ~std::uint64_t{0};
    static constexpr std::uint64_t Gone = 0;

    // A listener; the event derives its handler's holder from it.
    struct Entry {
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        virtual ~Entry() = default;

        std::uint64_t id = 0;
        std::uint64_t until = Never;
        int priority = 0;
        ListenerKey key;

        bool Counts() const { return until == Never; }
        bool Reaches(std::uint64_t began) const { return id < began && began < until; }
    };

    // One raise under way: it ends even when a listener throws, so later raises and subscriptions still work.
    class Raising {
    public:
        explicit Raising(EventList& list) : _list(list), _began(++list._clock) { ++list._depth; }
        ~Raising() {
            if (--_list._depth == 0 && _list._dirty) _list.Settle();
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;

        std::uint64_t Began() const { return _began; }

    private:
        EventList& _list;
        std::uint64_t _began;
    };

    std::uint64_t Add(std::unique_ptr<Entry> entry, ListenerKey key, int priority);
    Entry* Find(const ListenerKey& key) const;
    // Ends every listener from the next raise.
    void Clear();
    std::size_t Count() const { return _live; }
    void WhenEmptied(std::function<void()> action) { _whenEmptied = std::move(action); }

    // What a raise walks: the entries in order when no tail awaits sorting (what is added from here on goes
    // after `Size()` and is not reached), else the order of the entries it reaches.
    bool Sorted() const { return _sorted == _entries.size(); }
    std::size_t Size() const { return _entries.size(); }
    Entry& At(std::size_t index) const { return *_entries[index]; }
    std::vector<Entry*> InOrder(std::uint64_t began) const;

    void Drop(std::uint64_t id) override;
    bool Has(std::uint64_t id) const override;

private:
    Entry* FindId(std::uint64_t id) const;
    void Unlist(Entry& entry, std::uint64_t stamp);
    void Tidy();
    void Settle();

    // Sorted by priority descending, then id, except for a tail added during a raise (sorted in when the last
    // raise ends). Entries never move in memory and none is erased while a raise runs.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::size_t _sorted = 0;  // length of the sorted part
    std::uint64_t _clock = 0;
    std::size_t _live = 0;
    int _depth = 0;  // raises under way
    bool _dirty = false;
    std::function<void()> _whenEmptied;
};

}  // namespace Engine::detail
