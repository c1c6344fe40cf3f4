/*
 * Serves the manifest from a background thread, while the handler records each request's target
 * under a mutex that Paths() also takes. The constructor binds, then listens; the destructor stops
 * the server, then joins, since the thread ends only once listening does.
 */
#include "tests/app/ChainServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "tests/support/LoopbackServer.h"

namespace Tidewell::Testing {

struct ChainServer::State {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<std::string> paths;
    std::string manifest;
    int port = 0;
};

ChainServer::ChainServer(std::string manifest) : _state(std::make_unique<State>()) {
    State& state = *_state;
    // Set before the thread starts and not changed after, so the handler reads it without the
    // lock.
    state.manifest = std::move(manifest);
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(state.mutex);
            state.paths.push_back(request.target);
        }
        if (request.path != "/chains/main/manifest.json") {
            response.status = 404;
            return;
        }
        response.set_content(state.manifest, "application/json");
    });
    state.server.set_keep_alive_max_count(1);
    // Binding before the thread starts fixes the port first, so Address() is valid once the
    // constructor returns.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = TestKit::ListenInBackground(state.server);
}

ChainServer::~ChainServer() {
    _state->server.stop();
    _state->thread.join();
}

std::string ChainServer::Address() const { return "http://127.0.0.1:" + std::to_string(_state->port) + "/chains"; }

std::vector<std::string> ChainServer::Paths() const {
    const std::lock_guard lock(_state->mutex);
    return _state->paths;
}

}  // namespace Tidewell::Testing
