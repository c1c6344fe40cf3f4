/*
 * Builds level files in memory, serves them over loopback HTTP and drives a level data manager
 * from the test's own thread. The server answers on other threads, so its file map and its list of
 * requests share one mutex. Web traffic moves as the runtime steps, because the pump registered
 * there drives the client; a test therefore has to Await a task or step the runtime itself. The
 * manager and the pump both use the client, which fixes the order in which they are taken down.
 */
#pragma once
// A level data manager over two real folders (the device copy and the built-in copy), a web client pumped
// each frame and a virtual-time runtime; Await runs frames until a task ends.
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ProfileClock.h"
#include "ProfileFixture.h"
#include "core/Levels/LevelDataManager.h"
#include "core/Player/Player.h"
#include "platform/archive/Gzip.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Task.h"
#include "platform/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

// The packed bytes come back in a std::string, which may hold zero bytes anywhere: go by its size,
// never by a terminator.
inline std::string GzipText(std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto packed = Archive::Gzip(std::span<const std::uint8_t>(data, text.size()));
    return std::string(packed.begin(), packed.end());
}

// A level file that passes the checks: `waves` waves, each with one enemy kind.
inline std::string LevelText(int waves, int time = 100, int start = 1) {
    std::string wawes;
    for (int i = 0; i < waves; ++i) {
        if (i > 0) wawes += ",";
        wawes += R"({"enemyCount": 3, "enemies": {"blueShard": 1}, "dely": 2})";
    }
    // LevelText(2, 201) gives two entries in "wawes", a "wawesCount" of 2 and a system time of
    // 201. Tests use the time as a mark that shows which copy of a level was loaded.
    return R"({"wawes": [)" + wawes + R"(], "startWaweNumber": )" + std::to_string(start) +
           R"(, "wawesForOneStar": 1, "wawesForTwoStar": 1, "wawesForThreeStar": 1, "wawesCount": )" +
           std::to_string(waves) + R"(, "system": {"time": )" + std::to_string(time) + "}}";
}

// A loopback content host: every path is a file of `files`; each request's path is kept.
class FileServer {
public:
    // The handler captures this and runs on the server's threads, so the object must stay where it
    // was built.
    explicit FileServer(std::map<std::string, std::string> files) : _files(std::move(files)) {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The inner scope gives the mutex back before it is locked again below; std::mutex
                // is not recursive. The request is noted before the file is looked up, so one that
                // ends in 404 is listed too.
                const std::lock_guard lock(_mutex);
                _paths.push_back(request.target);
            }
            const std::lock_guard lock(_mutex);
            // The lookup uses the decoded path without its query: a request for
            // /chains/main/b1.zip?200 finds /chains/main/b1.zip.
            auto file = _files.find(request.path);
            if (file == _files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(file->second, "application/octet-stream");
        });
        // One request per connection, so no idle connection is left open when the server stops.
        _server.set_keep_alive_max_count(1);
        // The port is bound before the listening thread starts, so Base() is valid as soon as the
        // constructor returns.
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = TestKit::ListenInBackground(_server);
    }
    ~FileServer() {
        // Stopping ends the listening loop, which lets the join return. Both come before the
        // members that the handler reads are destroyed.
        _server.stop();
        _thread.join();
    }
    FileServer(const FileServer&) = delete;
    FileServer& operator=(const FileServer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }
    void Put(const std::string& path, std::string content) {
        const std::lock_guard lock(_mutex);
        _files[path] = std::move(content);
    }
    // Request targets (path and query) in arrival order.
    std::vector<std::string> Paths() const {
        // The copy is made under the lock, so the caller can walk it while further requests
        // arrive.
        const std::lock_guard lock(_mutex);
        return _paths;
    }

    int port = 0;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _files;
    std::vector<std::string> _paths;
    httplib::Server _server;
    std::thread _thread;
};

class LevelsFixture {
public:
    explicit LevelsFixture(std::string serverURL = {}) { Make(std::move(serverURL)); }
    ~LevelsFixture() {
        // The manager was given *http and the pump's callback dereferences http, so the client
        // goes last. A pump still connected after http.reset() would call through a null pointer.
        manager.reset();
        pump.Disconnect();
        http.reset();
    }
    LevelsFixture(const LevelsFixture&) = delete;
    LevelsFixture& operator=(const LevelsFixture&) = delete;

    void Make(std::string serverURL) {
        // The old manager ends before the new one is built, so two never work over the same
        // folders at once. The folders and their files stay.
        manager.reset();
        manager = std::make_unique<Game::LevelDataManager>(player, device.Path(), builtIn.Path().string(), *http,
                                                           std::move(serverURL));
    }

    template <class T>
    T Await(const Engine::Task<T>& task) {
        // The limit is real time, since virtual time says nothing about a stuck server or worker.
        // The short sleep below gives those threads room to run between frames.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!task.IsCompleted()) {
            if (std::chrono::steady_clock::now() > until) throw std::runtime_error("task did not end");
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.Result();
    }

    std::filesystem::path DeviceChain(std::string_view chain) const { return device / "Levels" / chain; }
    std::filesystem::path BuiltInChain(std::string_view chain) const { return builtIn / "Levels" / chain; }

    // Members are built in this order and need it: the player takes the settings and the clock,
    // the pump needs the runtime, and the manager made in the constructor uses nearly all of them.
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    TestKit::TempFolder device{"levels-device"};
    TestKit::TempFolder builtIn{"levels-builtin"};
    ApplicationSettings settings = ProfileSettings();
    ProfileClock clock;
    Player player{settings, clock};
    std::unique_ptr<Net::HttpClient> http = std::make_unique<Net::HttpClient>();
    Engine::Connection pump = runtime.AddPump([this] { http->Pump(); });
    std::unique_ptr<Game::LevelDataManager> manager;
};

}  // namespace Tidewell::Testing
