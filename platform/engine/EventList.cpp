#include "platform/engine/EventList.h"

#include <algorithm>
#include <utility>

namespace Engine::detail {

namespace {
bool Before(const EventList::Entry* a, const EventList::Entry* b) {
    return a->priority != b->priority ? a->priority > b->priority : a->id < b->id;
}
}  // namespace

std::uint64_t EventList::Add(std::unique_ptr<Entry> entry, ListenerKey key, int priority) {
    const std::uint64_t id = ++_clock;
    entry->id = id;
    entry->until = Never;
    entry->priority = priority;
    entry->key = key;
    ++_live;
    if (_depth > 0) {
        _entries.push_back(std::move(entry));  // a raise under way keeps its places
        _dirty = true;
    } else {
        _entries.insert(std::find_if(_entries.begin(), _entries.end(),
                                     [&](const std::unique_ptr<Entry>& e) { return e->priority < priority; }),
                        std::move(entry));
        _sorted = _entries.size();
    }
    return id;
}

EventList::Entry* EventList::Find(const ListenerKey& key) const {
    if (key.object == nullptr) return nullptr;
    for (auto& entry : _entries)
        if (entry->Counts() && entry->key == key) return entry.get();
    return nullptr;
}

void EventList::Clear() {
    const std::uint64_t stamp = ++_clock;
    for (auto& entry : _entries)
        if (entry->Counts()) Unlist(*entry, stamp);
    Tidy();
}

// A raise inside a raise that added listeners: it reaches them in their order too.
std::vector<EventList::Entry*> EventList::InOrder(std::uint64_t began) const {
    std::vector<Entry*> order;
    for (auto& entry : _entries)
        if (entry->Reaches(began)) order.push_back(entry.get());
    std::sort(order.begin(), order.end(), Before);
    return order;
}

EventList::Entry* EventList::FindId(std::uint64_t id) const {
    for (auto& entry : _entries)
        if (entry->id == id) return entry.get();
    return nullptr;
}

void EventList::Unlist(Entry& entry, std::uint64_t stamp) {
    entry.until = stamp;
    if (--_live == 0 && _whenEmptied) _whenEmptied();
}

// Erases what no longer counts and sorts in the tail, unless a raise is walking the list.
void EventList::Tidy() {
    if (_depth > 0) {
        _dirty = true;
        return;
    }
    Settle();
}

void EventList::Settle() {
    _dirty = false;
    const bool tail = _sorted != _entries.size();
    std::vector<std::unique_ptr<Entry>> gone;
    for (auto& entry : _entries)
        if (!entry->Counts()) gone.push_back(std::move(entry));
    std::erase(_entries, nullptr);
    if (tail)
        std::sort(
            _entries.begin(), _entries.end(),
            [](const std::unique_ptr<Entry>& x, const std::unique_ptr<Entry>& y) { return Before(x.get(), y.get()); });
    _sorted = _entries.size();
    // `gone` is destroyed after the list is whole again: a handler's captures may end other connections.
}

void EventList::Drop(std::uint64_t id) {
    Entry* entry = FindId(id);
    if (entry == nullptr || entry->until == Gone) return;
    if (entry->Counts()) Unlist(*entry, Gone);
    entry->until = Gone;
    Tidy();
}

bool EventList::Has(std::uint64_t id) const {
    const Entry* entry = FindId(id);
    return entry != nullptr && entry->Counts();
}

}  // namespace Engine::detail
