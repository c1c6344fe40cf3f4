#pragma once
// An ordered list of callbacks that may change while it runs: a callback added during Run() is first
// called by the next Run(); one removed during Run() is not called after its removal. Adding returns
// a Connection that removes the callback when it goes; it may outlive the list.
// An exception from a callback is logged and the others still run. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class CallbackList;

// Owns one callback's place in a list; disconnects on destruction. Movable, not copyable.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool Connected() const;

private:
    friend class CallbackList;
    struct Entry;
    struct State;
    Connection(std::weak_ptr<State> list, std::shared_ptr<Entry> entry);

    std::weak_ptr<State> _list;
    std::shared_ptr<Entry> _entry;
};

class CallbackList {
public:
    CallbackList();
    ~CallbackList();
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    Connection Add(std::function<void()> callback);
    void Run();
    std::size_t Size() const;

private:
    std::shared_ptr<Connection::State> _state;
};

}  // namespace Engine
