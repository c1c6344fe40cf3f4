#pragma once
// A loopback stand-in of the backend's live-event methods: "events/fetch" answers the manifest, "event_result/
// publish" the player's group and "event_result/table" the group's rows. Each answer is a JSON fixture file of
// tests/events/fixtures (or a text the test sets), sent back as it is; every request body is kept, in order.
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace Tidewell::Testing {

inline std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::filesystem::path(TIDEWELL_EVENTS_FIXTURES) / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class EventsBackend {
public:
    static constexpr const char* Manifest = "/v1/events/fetch";
    static constexpr const char* Publish = "/v1/event_result/publish";
    static constexpr const char* Table = "/v1/event_result/table";

    EventsBackend() {
        for (const char* path : {Manifest, Publish, Table}) {
            _server.Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(_mutex);
                _requests.emplace_back(path, request.body);
                const auto found = _replies.find(path);
                if (found == _replies.end() || found->second.first != 200) {
                    response.status = found == _replies.end() ? 404 : found->second.first;
                    return;
                }
                response.set_content(found->second.second, "application/json");
            });
        }
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = TestKit::ListenInBackground(_server);
    }
    ~EventsBackend() {
        _server.stop();
        _thread.join();
    }
    EventsBackend(const EventsBackend&) = delete;
    EventsBackend& operator=(const EventsBackend&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/v1"; }

    // The answer of one method: a fixture file's text, or a failure status.
    void Reply(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(_mutex);
        _replies[path] = {status, std::move(body)};
    }
    void ReplyFixture(const std::string& path, const std::string& fixture) { Reply(path, ReadFixture(fixture)); }

    // Bodies received on one method, in order.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> bodies;
        for (const auto& [requestPath, body] : _requests)
            if (requestPath == path) bodies.push_back(body);
        return bodies;
    }
    std::size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _replies;
    std::vector<std::pair<std::string, std::string>> _requests;
};

}  // namespace Tidewell::Testing
