#pragma once
// Internal to the net layer: the state an HttpClient shares with its Request handles.
// Handles hold it weakly, so a handle that outlives its client finds nothing to cancel.
#include "platform/net/RequestOptions.h"
#include "platform/net/Response.h"

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Net::Detail {

class Transfer;

class ClientCore {
public:
    ClientCore();
    ~ClientCore();
    ClientCore(const ClientCore&) = delete;
    ClientCore& operator=(const ClientCore&) = delete;

    // A GET, or a POST of `body` when one is given.
    std::uint64_t Start(const std::string& url, std::optional<std::string> body, const RequestOptions& options,
                        ResponseHandler handler);

    void Cancel(std::uint64_t id);
    void CancelAll();
    void Detach(std::uint64_t id, std::weak_ptr<const void> owner);
    bool IsPending(std::uint64_t id) const;
    std::size_t PendingCount() const { return _transfers.size(); }

    void Pump();

private:
    std::uint64_t Add(std::unique_ptr<Transfer> transfer, CURLcode configured);
    void DropOrphans();
    void Collect();
    void Complete(std::uint64_t id, CURLcode result);
    void Remove(Transfer& transfer);

    CURLM* _multi;
    std::uint64_t _nextId = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> _transfers;
    // Transfers libcurl reported done whose callbacks have not run yet. Kept here, not on the
    // stack, so a callback may cancel any of them and an escaping exception loses none.
    std::deque<std::pair<std::uint64_t, CURLcode>> _finished;
};

}  // namespace Net::Detail
