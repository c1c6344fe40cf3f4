#pragma once
// Per-request settings of HttpClient.
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace Net {

struct RequestOptions {
    // Extra request headers, sent in this order after the transfer's own (Host, Content-Length).
    // A header named here replaces the transfer's own of that name; an empty value is sent empty.
    std::vector<std::pair<std::string, std::string>> Headers;
    // Limit on the whole transfer, connection included.
    double TimeoutSeconds = 30.0;
    // Limit on establishing the connection (libcurl's own default is 300 s).
    double ConnectTimeoutSeconds = 30.0;
    // Longest reply body accepted; the transfer stops as soon as more arrives, and fails.
    std::size_t MaxResponseBytes = std::size_t{8} * 1024 * 1024;
    // When set, the reply body goes into this file (created or replaced) as it arrives, and Response::Body stays
    // empty. The file is removed unless the request succeeds: on a failure, an error status or a cancel.
    std::filesystem::path BodyFile;
};

}  // namespace Net
