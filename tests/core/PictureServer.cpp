/*
 * Answers registered GET paths on a loopback port with fixed replies and counts the requests for
 * each path. The constructor registers the handlers, binds a port and then listens on a background
 * thread. Handlers run on pool threads and share Impl with the caller's thread, so the counts go
 * through a mutex and the release flag is atomic.
 */
#include "PictureServer.h"
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Tidewell::Testing {

using namespace std::chrono_literals;

struct PictureServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> released = false;
    mutable std::mutex mutex;
    std::map<std::string, int> hits;
    bool stopped = false;

    void Count(const std::string& path) {
        std::lock_guard lock(mutex);
        ++hits[path];
    }
};

PictureServer::PictureServer(std::map<std::string, Reply> replies, std::string held, Reply heldReply)
    : _impl(std::make_unique<Impl>()) {
    Impl& impl = *_impl;
    impl.server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    for (auto& [path, reply] : replies) {
        // The reply is captured by value because the handler outlives the constructor's
        // parameters.
        impl.server.Get(path, [&impl, reply](const httplib::Request& request, httplib::Response& response) {
            impl.Count(request.path);
            response.status = reply.status;
            response.set_content(reply.body, reply.type);
        });
    }
    impl.server.Get(held, [&impl, heldReply](const httplib::Request& request, httplib::Response& response) {
        impl.Count(request.path);
        // 2000 waits of 5 ms make the ten seconds; the flag is polled between them.
        for (int i = 0; i < 2000 && !impl.released; ++i) std::this_thread::sleep_for(5ms);
        response.set_content(heldReply.body, heldReply.type);
    });
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) throw std::runtime_error("no loopback port");
    impl.thread = TestKit::ListenInBackground(impl.server);
}

PictureServer::~PictureServer() { Stop(); }

void PictureServer::Stop() {
    if (_impl->stopped) return;
    _impl->stopped = true;
    // Set before the server stops, so that a handler waiting on the held reply returns and the
    // join need not sit out its ten seconds.
    _impl->released = true;
    _impl->server.stop();
    if (_impl->thread.joinable()) _impl->thread.join();
}

int PictureServer::Port() const { return _impl->port; }

std::string PictureServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_impl->port) + path;
}

int PictureServer::Hits(const std::string& path) const {
    std::lock_guard lock(_impl->mutex);
    auto it = _impl->hits.find(path);
    return it == _impl->hits.end() ? 0 : it->second;
}

void PictureServer::Release() { _impl->released = true; }

}  // namespace Tidewell::Testing
