#pragma once
// Connections that end together (a mediator's or a container's subscriptions).
#include <cstddef>
#include <vector>

#include "platform/engine/Connection.h"

namespace Engine {

class ConnectionSet {
public:
    void Add(Connection connection);
    // Ends every connection at once.
    void Clear();
    std::size_t Size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

}  // namespace Engine
