#include "platform/net/Transfer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace Net::Detail {

namespace {

constexpr long MaxRedirects = 10;
// Above this a limit is as good as none; keeps the conversion to milliseconds in range.
constexpr double LongestLimitSeconds = 1.0e9;

long ToMilliseconds(double seconds) {
    // Rounded up and at least 1 ms: libcurl reads 0 as "no limit".
    const double ms = std::ceil(std::min(seconds, LongestLimitSeconds) * 1000.0);
    return std::max(1L, static_cast<long>(ms));
}

}  // namespace

Transfer::Transfer(std::uint64_t id, ResponseHandler handler)
    : _id(id), _easy(curl_easy_init()), _handler(std::move(handler)) {}

Transfer::~Transfer() {
    if (_easy != nullptr) curl_easy_cleanup(_easy);
}

CURLcode Transfer::Configure(const std::string& url, const RequestOptions& options) {
    if (_easy == nullptr) return CURLE_FAILED_INIT;
    CURLcode code = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = curl_easy_setopt(_easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, _error.data());
    set(CURLOPT_URL, url.c_str());
    // Addresses come from settings and servers: never let one reach files or other protocols.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    // No SIGALRM for resolver time-outs: signals would hit the game's main thread.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(options.ConnectTimeoutSeconds));
    if (options.TimeoutSeconds) set(CURLOPT_TIMEOUT_MS, ToMilliseconds(*options.TimeoutSeconds));
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    return code;
}

void Transfer::TieTo(std::weak_ptr<const void> owner) {
    _owner = std::move(owner);
    _tied = true;
}

Response Transfer::Finish(CURLcode result) {
    Response response;
    if (_easy != nullptr) {
        long status = 0;
        if (curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            response.Status = static_cast<int>(status);
    }
    if (result == CURLE_OK) {
        response.Body = std::move(_body);
    } else {
        // A cut-off body is not handed on: it could pass for a complete one.
        response.Error = _error[0] != '\0' ? std::string(_error.data()) : std::string(curl_easy_strerror(result));
    }
    _body.clear();
    return response;
}

std::size_t Transfer::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    const std::size_t bytes = size * count;
    try {
        static_cast<Transfer*>(self)->_body.append(data, bytes);
    } catch (const std::exception&) {
        return 0;  // libcurl ends the transfer with a write error
    }
    return bytes;
}

}  // namespace Net::Detail
