/*
 * Listens on a free local port and handles requests on pool threads while the test runs on its
 * own. The handler stores each POST and copies the current reply under one mutex, which Answer,
 * Requests and Count also take. A test points the client at Url, sets a reply if the default does
 * not fit, and then polls Count or Requests.
 */
#pragma once
// A loopback analytics service for the tests: records every request and answers as told.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace Tidewell::Testing {

struct ReceivedRequest {
    std::string Path;
    std::vector<std::pair<std::string, std::string>> Headers;  // as received, in order
    std::string Body;

    // Compares names exactly, case included, and returns the first match. The marker keeps a
    // missing header apart from one sent with an empty value.
    std::string Header(const std::string& name) const {
        for (const auto& [key, value] : Headers)
            if (key == name) return value;
        return "<absent>";
    }
    bool Has(const std::string& name) const { return Header(name) != "<absent>"; }
};

class AnalyticsTestServer {
public:
    struct Reply {
        int Status = 200;
        std::string Body = R"({"status":0,"time":1,"result":["ok"]})";
        bool Silent = false;  // answers only when the server stops
    };

    AnalyticsTestServer() {
        // Eight workers, so a few silent requests do not block the others. The server takes
        // ownership of the pool.
        _server.new_task_queue = [] { return new httplib::ThreadPool(8); };
        _server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                // The lock ends before the silent wait, so a held request does not block Answer or
                // Count. The reply is fixed on arrival: a later Answer does not change a request
                // already waiting.
                std::lock_guard lock(_mutex);
                ReceivedRequest received{request.path, {}, request.body};
                for (const auto& [key, value] : request.headers) received.Headers.emplace_back(key, value);
                _requests.push_back(std::move(received));
                reply = _reply;
            }
            while (reply.Silent && !_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.status = reply.Status;
            response.set_content(reply.Body, "application/json");
        });
        // The port is known before the listening thread starts, so Url is valid once the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = TestKit::ListenInBackground(_server);
    }
    ~AnalyticsTestServer() {
        // Must come first: a silent handler leaves its loop on this flag, and without it the join
        // would wait forever.
        _stopping = true;
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& version) const {
        return "http://127.0.0.1:" + std::to_string(_port) + "/" + version + "/";
    }
    void Answer(Reply reply) {
        std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }
    std::vector<ReceivedRequest> Requests() const {
        // Returns a copy, which the test can read while further requests arrive.
        std::lock_guard lock(_mutex);
        return _requests;
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<ReceivedRequest> _requests;
    Reply _reply;
};

}  // namespace Tidewell::Testing
