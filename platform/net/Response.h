#pragma once
// What a finished request delivers to its callback.
#include <functional>
#include <string>

namespace Net {

struct Response {
    // HTTP status of the final reply; 0 when no reply arrived.
    int Status = 0;
    // Reply body exactly as received (text or bytes); empty when the transfer failed.
    std::string Body;
    // Why the transfer failed (connection, time-out, protocol, a reply above the size cap, a header that
    // could not be sent); empty when it completed.
    std::string Error;

    // The transfer completed and the server did not answer with an error status (>= 400).
    bool Succeeded() const { return Error.empty() && Status < 400; }
};

// Runs on the main thread, inside HttpClient::Pump().
using ResponseHandler = std::function<void(Response&&)>;

}  // namespace Net
