/*
 * Runs requests on one libcurl multi handle, driven by Pump on the caller's thread. Start
 * configures a transfer and Add registers it under an id; Pump then advances the transfers, queues
 * the ids of those that ended and runs their handlers. _transfers owns the pending transfers,
 * while _finished holds only ids and results, so cancelling erases the map entry and a queued id
 * without one is skipped.
 */
#include "platform/net/ClientCore.h"

#include "platform/engine/Log.h"
#include "platform/net/Transfer.h"

#include <mutex>
#include <vector>

namespace Net::Detail {

namespace {

void InitialiseCurl() {
    // The global set-up runs once per process; a failure is logged and not tried again.
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) Engine::Log::Error("Web requests unavailable: {0}", curl_easy_strerror(code));
    });
}

CURLM* MakeMulti() {
    InitialiseCurl();
    CURLM* multi = curl_multi_init();
    if (multi == nullptr) Engine::Log::Error("Web requests unavailable: no transfer handle");
    // A null handle is kept: Add then fails each request with CURLE_FAILED_INIT, so its handler
    // still gets an answer.
    return multi;
}

}  // namespace

ClientCore::ClientCore() : _multi(MakeMulti()) {}

ClientCore::~ClientCore() {
    // Easy handles must leave the multi handle before it is cleaned up.
    CancelAll();
    if (_multi != nullptr) curl_multi_cleanup(_multi);
}

std::uint64_t ClientCore::Start(const std::string& url, std::optional<std::string> body, const RequestOptions& options,
                                ResponseHandler handler) {
    auto transfer = std::make_unique<Transfer>(_nextId++, std::move(handler));
    const CURLcode configured = transfer->Configure(url, std::move(body), options);
    return Add(std::move(transfer), configured);
}

std::uint64_t ClientCore::Add(std::unique_ptr<Transfer> transfer, CURLcode configured) {
    const std::uint64_t id = transfer->Id();
    CURLcode failure = configured;
    if (failure == CURLE_OK) {
        if (_multi == nullptr || curl_multi_add_handle(_multi, transfer->Easy()) != CURLM_OK)
            failure = CURLE_FAILED_INIT;
        else transfer->SetInMulti(true);
    }
    _transfers.emplace(id, std::move(transfer));
    // A request that cannot start still answers, but from the next Pump, never inside Get or Post.
    if (failure != CURLE_OK) _finished.emplace_back(id, failure);
    return id;
}

void ClientCore::Cancel(std::uint64_t id) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return;
    // Taken out of the map first, because destroying the handler may destroy captured objects that
    // call back into this class.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    _transfers.erase(found);
    Remove(*transfer);
}

void ClientCore::CancelAll() {
    auto transfers = std::move(_transfers);
    _transfers.clear();
    _finished.clear();
    for (auto& [id, transfer] : transfers) Remove(*transfer);
}

void ClientCore::Detach(std::uint64_t id, std::weak_ptr<const void> owner) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return;
    found->second->TieTo(std::move(owner));
    if (found->second->OwnerGone()) Cancel(id);
}

bool ClientCore::IsPending(std::uint64_t id) const { return _transfers.count(id) != 0; }

void ClientCore::Pump() {
    DropOrphans();
    if (_multi != nullptr && !_transfers.empty()) {
        int running = 0;
        const CURLMcode code = curl_multi_perform(_multi, &running);
        if (code != CURLM_OK) Engine::Log::Error("Web requests stalled: {0}", curl_multi_strerror(code));
        Collect();
    }
    while (!_finished.empty()) {
        const auto [id, result] = _finished.front();
        // Copied and popped before the handler runs, since that may change the queue or throw.
        _finished.pop_front();
        Complete(id, result);
    }
}

void ClientCore::DropOrphans() {
    // Cancel erases from _transfers, which would invalidate the iterator of a loop over it.
    std::vector<std::uint64_t> orphans;
    for (const auto& [id, transfer] : _transfers)
        if (transfer->OwnerGone()) orphans.push_back(id);
    for (const std::uint64_t id : orphans) Cancel(id);
}

void ClientCore::Collect() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        // Configure stored the Transfer's address as the private pointer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner == nullptr) continue;
        // Id and result are copied out because the message does not survive removing its easy
        // handle.
        _finished.emplace_back(reinterpret_cast<Transfer*>(owner)->Id(), message->data.result);
    }
}

void ClientCore::Complete(std::uint64_t id, CURLcode result) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return;  // cancelled meanwhile
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    _transfers.erase(found);
    Remove(*transfer);
    // An earlier handler in this Pump may have released the owner after DropOrphans ran.
    if (transfer->OwnerGone()) return;
    // Finish reads the easy handle, so it must come before the reset; the handler is moved out to
    // outlive the transfer.
    Response response = transfer->Finish(result);
    ResponseHandler handler = transfer->TakeHandler();
    transfer.reset();  // the connection goes back to the pool before the callback runs
    if (handler) handler(std::move(response));
}

void ClientCore::Remove(Transfer& transfer) {
    // A transfer that failed to start was never added, so there is nothing to undo.
    if (!transfer.InMulti()) return;
    curl_multi_remove_handle(_multi, transfer.Easy());
    transfer.SetInMulti(false);
}

}  // namespace Net::Detail
