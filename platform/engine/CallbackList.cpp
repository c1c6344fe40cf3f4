#include "platform/engine/CallbackList.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace Engine {

struct Connection::Entry {
    std::function<void()> callback;
    bool connected = true;
};

struct Connection::State {
    std::vector<std::shared_ptr<Entry>> entries;
};

Connection::Connection(std::weak_ptr<State> list, std::shared_ptr<Entry> entry)
    : _list(std::move(list)), _entry(std::move(entry)) {}

Connection::Connection(Connection&& other) noexcept
    : _list(std::move(other._list)), _entry(std::move(other._entry)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        _list = std::move(other._list);
        _entry = std::move(other._entry);
    }
    return *this;
}

void Connection::Disconnect() {
    if (!_entry) return;
    _entry->connected = false;
    if (auto list = _list.lock()) std::erase(list->entries, _entry);
    _entry.reset();
    _list.reset();
}

bool Connection::Connected() const { return _entry && _entry->connected && !_list.expired(); }

CallbackList::CallbackList() : _state(std::make_shared<Connection::State>()) {}

CallbackList::~CallbackList() {
    for (auto& entry : _state->entries) entry->connected = false;
}

Connection CallbackList::Add(std::function<void()> callback) {
    auto entry = std::make_shared<Connection::Entry>();
    entry->callback = std::move(callback);
    _state->entries.push_back(entry);
    return Connection(_state, std::move(entry));
}

void CallbackList::Run() {
    // The snapshot keeps each callback alive while it runs, even if it disconnects itself.
    const std::vector<std::shared_ptr<Connection::Entry>> snapshot = _state->entries;
    for (const auto& entry : snapshot) {
        if (!entry->connected || !entry->callback) continue;
        try {
            entry->callback();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("Callback failed with an unknown exception");
        }
    }
}

std::size_t CallbackList::Size() const { return _state->entries.size(); }

}  // namespace Engine
