#pragma once
// The owner's handle on one request of an HttpClient.
//
// Destroying the handle or calling Cancel() stops the transfer: its callback will not run afterwards,
// even when the reply has already arrived and waits in the same Pump(). A handle that outlives its
// client is harmless. Detach() lets the request finish on its own, tied to the lifetime of an owner.
#include <cstdint>
#include <memory>

namespace Net {

namespace Detail {
class ClientCore;
}

class Request {
public:
    Request() = default;
    ~Request();
    Request(Request&& other) noexcept;
    Request& operator=(Request&& other) noexcept;  // cancels the request held before
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    // Stops the transfer; no callback afterwards. Does nothing once finished or cancelled.
    void Cancel();
    // True until the callback is about to run, the request is cancelled or the client is gone.
    bool IsPending() const;
    // Gives the request up to run by itself: the callback runs only if `owner` is still alive then,
    // and the transfer is dropped as soon as the owner is found dead. Empties this handle.
    void Detach(std::weak_ptr<const void> owner);

private:
    friend class HttpClient;
    Request(std::weak_ptr<Detail::ClientCore> core, std::uint64_t id);

    std::weak_ptr<Detail::ClientCore> _core;
    std::uint64_t _id = 0;
};

}  // namespace Net
