#pragma once
// The one subscription handle of everything that calls back: declared signals, events, interface
// listeners, the runtime's pumps and hooks. It owns its subscription and ends it when destroyed.
//
//   Engine::Connection c = event.Add([] { ... });   // ends with c
//   c.Disconnect();                                  // or earlier
//
// The rule, the same for every list of listeners:
// - a call reaches the listeners subscribed before it began; a subscription added during a call, and
//   clearing the list, count from the next call;
// - a listener whose connection is destroyed or disconnected is skipped at once, even by a call under way,
//   so a dying subscriber is never called; a connection is the only way to end one subscription;
// - a call begun inside a listener is a later call: it reaches whoever was subscribed before it began,
//   even during the outer call, and skips whoever was removed before it began.
// A connection may outlive its list. Move-only; main thread only (the log's may end on any thread, Log.h).
#include <cstdint>
#include <memory>

namespace Engine {

namespace detail {
// What a connection needs of a list of listeners, whatever their arguments.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    virtual void Drop(std::uint64_t id) = 0;
    virtual bool Has(std::uint64_t id) const = 0;
};
}  // namespace detail

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerRegistry> registry, std::uint64_t id);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect();
    bool Connected() const;

private:
    std::weak_ptr<detail::ListenerRegistry> _registry;
    std::uint64_t _id = 0;
};

}  // namespace Engine
