/*
 * Checks the options, then hands each request to a shared ClientCore and returns a Request that
 * refers to it weakly, by id.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/ClientCore.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Net {

namespace {

// The comparison alone would let infinity through.
bool PositiveNumber(double seconds) { return std::isfinite(seconds) && seconds > 0.0; }

}  // namespace

HttpClient::HttpClient() : _core(std::make_shared<Detail::ClientCore>()) {}

// A running Pump may still hold the core, so releasing it here would not by itself stop the
// remaining callbacks.
HttpClient::~HttpClient() { _core->CancelAll(); }

void HttpClient::Validate(const RequestOptions& options) {
    if (!PositiveNumber(options.ConnectTimeoutSeconds))
        throw std::invalid_argument("HttpClient: connect time-out must be a positive number of seconds");
    if (!PositiveNumber(options.TimeoutSeconds))
        throw std::invalid_argument("HttpClient: time-out must be a positive number of seconds");
    if (options.MaxResponseBytes == 0)
        throw std::invalid_argument("HttpClient: the reply size cap must be at least one byte");
}

Request HttpClient::Get(std::string url, const RequestOptions& options, ResponseHandler callback) {
    // Throws before Start, so a rejected request leaves no transfer behind.
    Validate(options);
    return Request(_core, _core->Start(url, std::nullopt, options, std::move(callback)));
}

Request HttpClient::Post(std::string url, std::string body, const RequestOptions& options, ResponseHandler callback) {
    Validate(options);
    return Request(_core, _core->Start(url, std::move(body), options, std::move(callback)));
}

void HttpClient::Pump() {
    // A callback may destroy this client; the core stays alive until the pump is over.
    const auto core = _core;
    // No member may be touched after this call, as the client may be gone by then.
    core->Pump();
}

std::size_t HttpClient::PendingCount() const { return _core->PendingCount(); }

}  // namespace Net
