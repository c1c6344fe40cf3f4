#pragma once
// Web requests without threads of our own: Pump() once a frame drives every transfer a little,
// never blocks, and runs the callbacks of the finished ones on the calling (main) thread.
// Many requests may be in flight; each Get() returns a Request handle that can cancel it.
// Destroying the client cancels everything still running; no callback runs afterwards.
// Only http and https addresses are fetched; redirects are followed. Every request has a connect
// and a total time-out and a cap on the reply's size. Use from one thread only.
#include "platform/net/Request.h"
#include "platform/net/RequestOptions.h"
#include "platform/net/Response.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Net {

namespace Detail {
class ClientCore;
}

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GET of `url`; the reply body is delivered as received. Throws std::invalid_argument when a
    // time-out in `options` is not a positive number or the size cap is 0.
    [[nodiscard]] Request Get(std::string url, const RequestOptions& options, ResponseHandler callback);
    // POST of `body` exactly as given, to `url`; the caller names its type with a Content-Type
    // header in `options`. Otherwise as Get.
    [[nodiscard]] Request Post(std::string url, std::string body, const RequestOptions& options,
                               ResponseHandler callback);

    // Advances all transfers and runs the callbacks of those that finished.
    void Pump();
    // Requests started and neither finished nor cancelled.
    std::size_t PendingCount() const;

private:
    static void Validate(const RequestOptions& options);

    std::shared_ptr<Detail::ClientCore> _core;
};

}  // namespace Net
