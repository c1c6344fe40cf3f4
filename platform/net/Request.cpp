/*
 * Forwards to the client's core through a weak pointer and an id, and does nothing once that
 * pointer is empty or expired.
 */
#include "platform/net/Request.h"

#include "platform/net/ClientCore.h"

#include <utility>

namespace Net {

Request::Request(std::weak_ptr<Detail::ClientCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}

Request::~Request() { Cancel(); }

// Ids start at 1, so the 0 left behind matches no request.
Request::Request(Request&& other) noexcept : _core(std::move(other._core)), _id(std::exchange(other._id, 0)) {
    other._core.reset();
}

Request& Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        // Without this the old request would run on with no handle to stop it.
        Cancel();
        _core = std::move(other._core);
        other._core.reset();
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Request::Cancel() {
    if (const auto core = _core.lock()) core->Cancel(_id);
    _core.reset();
}

bool Request::IsPending() const {
    const auto core = _core.lock();
    return core && core->IsPending(_id);
}

void Request::Detach(std::weak_ptr<const void> owner) {
    if (const auto core = _core.lock()) core->Detach(_id, std::move(owner));
    // The emptied pointer keeps the destructor from cancelling the detached request.
    _core.reset();
}

}  // namespace Net
