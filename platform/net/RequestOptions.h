#pragma once
// Per-request settings of HttpClient.
#include <optional>

namespace Net {

struct RequestOptions {
    // Limit on the whole transfer; absent means the transfer may take as long as it needs.
    std::optional<double> TimeoutSeconds;
    // Limit on establishing the connection; always applied (libcurl's own default is 300 s).
    double ConnectTimeoutSeconds = 30.0;
};

}  // namespace Net
