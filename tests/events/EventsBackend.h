#pragma once
// A loopback stand-in of the backend's live-event methods: "events/fetch" answers the manifest, "event_result/
// publish" the player's group and "event_result/table" the group's rows. Each answer is a JSON fixture file of
// tests/events/fixtures (or a text the test sets), sent back as it is; every request body is kept, in order.
// Real HTTP over loopback (cpp-httplib, kept out of this header: its OpenSSL names clash with the interface's).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Tidewell::Testing {

std::string ReadFixture(const std::string& name);

class EventsBackend {
public:
    static constexpr const char* Manifest = "/v1/events/fetch";
    static constexpr const char* Publish = "/v1/event_result/publish";
    static constexpr const char* Table = "/v1/event_result/table";
    static constexpr const char* States = "/v1/event_result/fetch";

    EventsBackend();
    ~EventsBackend();
    EventsBackend(const EventsBackend&) = delete;
    EventsBackend& operator=(const EventsBackend&) = delete;

    std::string Url() const;
    // The answer of one method: a text with status 200, or a failure status.
    void Reply(const std::string& path, std::string body, int status = 200);
    void ReplyFixture(const std::string& path, const std::string& fixture) { Reply(path, ReadFixture(fixture)); }
    // Bodies received on one method, in order.
    std::vector<std::string> Bodies(const std::string& path) const;
    std::size_t RequestCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Tidewell::Testing
