#pragma once
// A loopback content server holding one file, the manifest of the chain "main" under "/chains" (404 for every
// other path); it keeps each request's target. Kept apart from the interface headers: the HTTP library's TLS
// headers declare a type named UI.
#include <memory>
#include <string>
#include <vector>

namespace Tidewell::Testing {

class ChainServer {
public:
    explicit ChainServer(std::string manifest);
    ~ChainServer();
    ChainServer(const ChainServer&) = delete;
    ChainServer& operator=(const ChainServer&) = delete;

    // The base address the game's setting takes ("http://127.0.0.1:<port>/chains").
    std::string Address() const;
    // Request targets in arrival order.
    std::vector<std::string> Paths() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Tidewell::Testing
