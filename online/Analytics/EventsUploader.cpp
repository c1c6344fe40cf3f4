/*
 * Sends a body over HTTP and holds the pending request in _inFlight until its reply has been
 * turned into a record, or into nullopt on failure, for the caller's handler.
 */
#include "online/Analytics/EventsUploader.h"

#include "platform/engine/Log.h"

namespace Tidewell::Analytics {

void EventsUploader::Post(std::string url, std::string body, Headers headers, double timeoutSeconds,
                          ReplyHandler onReply) {
    Net::RequestOptions options;
    options.Headers = std::move(headers);
    options.TimeoutSeconds = timeoutSeconds;
    options.ConnectTimeoutSeconds = timeoutSeconds;
    // Caps the reply at 1 << 20 = 1,048,576 bytes.
    options.MaxResponseBytes = std::size_t{1} << 20;
    const std::uint64_t id = _nextId++;
    // The handle lives in _inFlight, owned by this uploader: destroying it cancels the callback.
    auto request = _http.Post(std::move(url), std::move(body), options,
                              [this, id, onReply = std::move(onReply)](Net::Response&& response) mutable {
                                  // Moved to a local first: erasing the entry destroys the
                                  // request, which may own this lambda and its captures.
                                  auto handler = std::move(onReply);
                                  std::erase_if(_inFlight, [id](const auto& entry) { return entry.first == id; });
                                  if (!response.Succeeded()) return handler(std::nullopt);
                                  PublishEventsResponse reply;
                                  if (auto result = ReadPublishEventsResponse(response.Body, reply); !result) {
                                      Engine::Log::Error("Unable to parse twstat server response: {0}", result.Error());
                                      return handler(std::nullopt);
                                  }
                                  handler(std::move(reply));
                              });
    // Stored only while pending: the callback above is what erases the entry, so a request that
    // had already finished would stay in the list.
    if (request.IsPending()) _inFlight.emplace_back(id, std::move(request));
}

}  // namespace Tidewell::Analytics
