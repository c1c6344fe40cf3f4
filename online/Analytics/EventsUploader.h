#pragma once
// The HTTP side of an analytics publisher: POSTs one body and hands back the reply record, or none when
// the transfer, the HTTP status or the reply's text failed. Requests end with the uploader, so no reply
// reaches a destroyed publisher; an upload does not depend on any routine runner.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/Analytics/PublishEventsResponse.h"
#include "platform/net/HttpClient.h"

namespace Tidewell::Analytics {

class EventsUploader {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using ReplyHandler = std::function<void(std::optional<PublishEventsResponse> reply)>;

    explicit EventsUploader(Net::HttpClient& http) : _http(http) {}
    EventsUploader(const EventsUploader&) = delete;
    EventsUploader& operator=(const EventsUploader&) = delete;

    void Post(std::string url, std::string body, Headers headers, double timeoutSeconds, ReplyHandler onReply);
    std::size_t InFlight() const { return _inFlight.size(); }

private:
    Net::HttpClient& _http;
    std::vector<std::pair<std::uint64_t, Net::Request>> _inFlight;
    std::uint64_t _nextId = 1;
};

}  // namespace Tidewell::Analytics
