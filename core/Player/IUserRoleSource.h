#pragma once
// What the profile repository asks of the backend: the role bits of the player's account (bit 0 grants the
// developer panels). The backend client answers it.
#include <optional>

#include "platform/engine/Task.h"

namespace Tidewell {

class IUserRoleSource {
public:
    virtual ~IUserRoleSource() = default;
    // None when the call fails or the backend does not answer with success.
    virtual Engine::Task<std::optional<int>> LoadUserRoleAsync() = 0;
};

}  // namespace Tidewell
