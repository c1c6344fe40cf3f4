/*
 * Runs an HTTP server on its own thread and holds each GET in its handler until Open() sets a flag
 * and wakes the waiting handlers. The mutex guards both the flag and the manifest text, which the
 * test and the server threads share.
 */
#include "tests/lobby/GatedContentHost.h"
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tidewell::Testing {

struct GatedContentHost::State {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::string manifest;
    int port = 0;
};

GatedContentHost::GatedContentHost() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        state.opened.wait(lock, [&state] { return state.open; });
        if (request.path.find("manifest.json") == std::string::npos || state.manifest.empty()) {
            response.status = 404;
            return;
        }
        response.set_content(state.manifest, "application/json");
    });
    // Binding comes before listening, so the port is known and Address() is usable once the
    // constructor returns.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = TestKit::ListenInBackground(state.server);
}

GatedContentHost::~GatedContentHost() {
    // Handlers still waiting at the gate would keep join() from returning, so the gate opens
    // first.
    Open();
    _state->server.stop();
    _state->thread.join();
}

void GatedContentHost::SetManifest(std::string text) {
    const std::lock_guard lock(_state->mutex);
    _state->manifest = std::move(text);
}

void GatedContentHost::Open() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->open = true;
    }
    _state->opened.notify_all();
}

std::string GatedContentHost::Address() const { return "http://127.0.0.1:" + std::to_string(_state->port); }

}  // namespace Tidewell::Testing
