#pragma once
// A test's web server on loopback: runs a bound cpp-httplib server's accept loop on a thread and returns once
// the loop accepts. A stop() before the loop runs would be lost, and the join would wait for ever.
//     const int port = server.bind_to_any_port("127.0.0.1");
//     std::thread thread = TestKit::ListenInBackground(server);
//     ...
//     server.stop(); thread.join();
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace TestKit {

inline std::thread ListenInBackground(httplib::Server& server) {
    std::thread thread([&server] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server.is_running()) {
        server.stop();
        thread.join();
        throw std::runtime_error("the loopback server did not start");
    }
    return thread;
}

}  // namespace TestKit
