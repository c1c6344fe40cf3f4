/*
 * Serves canned replies over real HTTP on a local port and keeps the requests for later checks.
 * The handlers run on the server's threads while the test sets replies and reads bodies on its
 * own, so both sides take the same mutex.
 */
#include "tests/events/EventsBackend.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/support/LoopbackServer.h"

namespace Tidewell::Testing {

std::string ReadFixture(const std::string& name) {
    // A missing file is not reported: the text simply comes back empty.
    std::ifstream file(std::filesystem::path(TIDEWELL_EVENTS_FIXTURES) / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct EventsBackend::Impl {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> replies;
    std::vector<std::pair<std::string, std::string>> requests;
};

EventsBackend::EventsBackend() : _impl(std::make_unique<Impl>()) {
    for (const char* path : {Manifest, Publish, Table, States}) {
        // The captured path points at a string constant of the class, so it stays valid for as
        // long as the handler lives.
        _impl->server.Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_impl->mutex);
            // Recorded before the reply is chosen, so requests that end in a failure status are
            // kept too.
            _impl->requests.emplace_back(path, request.body);
            const auto found = _impl->replies.find(path);
            if (found == _impl->replies.end() || found->second.first != 200) {
                // A path with no reply set answers 404; a failure status goes out without its
                // body.
                response.status = found == _impl->replies.end() ? 404 : found->second.first;
                return;
            }
            response.set_content(found->second.second, "application/json");
        });
    }
    // The port is bound before the thread starts, so Url() is correct once the constructor
    // returns.
    _impl->port = _impl->server.bind_to_any_port("127.0.0.1");
    _impl->thread = TestKit::ListenInBackground(_impl->server);
}

EventsBackend::~EventsBackend() {
    // Stopping ends the listening loop; without it the join would wait forever.
    _impl->server.stop();
    _impl->thread.join();
}

std::string EventsBackend::Url() const { return "http://127.0.0.1:" + std::to_string(_impl->port) + "/v1"; }

void EventsBackend::Reply(const std::string& path, std::string body, int status) {
    std::lock_guard lock(_impl->mutex);
    _impl->replies[path] = {status, std::move(body)};
}

std::vector<std::string> EventsBackend::Bodies(const std::string& path) const {
    std::lock_guard lock(_impl->mutex);
    std::vector<std::string> bodies;
    for (const auto& [requestPath, body] : _impl->requests)
        if (requestPath == path) bodies.push_back(body);
    return bodies;
}

std::size_t EventsBackend::RequestCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests.size();
}

}  // namespace Tidewell::Testing
