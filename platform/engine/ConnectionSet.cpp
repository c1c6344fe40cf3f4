#include "platform/engine/ConnectionSet.h"

#include <utility>

namespace Engine {

void ConnectionSet::Add(Connection connection) { _connections.push_back(std::move(connection)); }

void ConnectionSet::Clear() {
    // Moved out first: ending a subscription may run code that adds to this set.
    auto ending = std::move(_connections);
    _connections.clear();
    ending.clear();
}

}  // namespace Engine
