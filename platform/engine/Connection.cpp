/*
 * Holds a subscription as a weak reference to its list plus an id, where id 0 means nothing is
 * held. Once the list is gone the lock fails and ending the subscription does nothing.
 */
#include "platform/engine/Connection.h"

#include <utility>

namespace Engine {

Connection::Connection(std::weak_ptr<detail::ListenerRegistry> registry, std::uint64_t id)
    : _registry(std::move(registry)), _id(id) {}

Connection::Connection(Connection&& other) noexcept
    : _registry(std::move(other._registry)), _id(std::exchange(other._id, 0)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Ends the subscription held so far; overwriting it would leave its listener with no
        // connection to end it.
        Disconnect();
        _registry = std::move(other._registry);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Connection::Disconnect() {
    if (_id == 0) return;
    // Cleared first: the list may run a destructor that reaches this connection again.
    const std::uint64_t id = std::exchange(_id, 0);
    auto registry = std::exchange(_registry, {}).lock();
    if (registry) registry->Drop(id);
}

bool Connection::Connected() const {
    if (_id == 0) return false;
    auto registry = _registry.lock();
    return registry && registry->Has(_id);
}

}  // namespace Engine
