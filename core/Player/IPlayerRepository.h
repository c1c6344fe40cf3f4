#pragma once
// The one way the profile goes in and out of storage.
#include "platform/engine/Task.h"

namespace Tidewell {

class Player;

class IPlayerRepository {
public:
    virtual ~IPlayerRepository() = default;
    // Fills the player; the task fails with the error of the step that failed.
    virtual Engine::Task<void> LoadPlayerAsync(Player& player) = 0;
    // Writes the whole player; the task fails with the store's error.
    virtual Engine::Task<void> SavePlayerAsync(Player& player) = 0;
};

}  // namespace Tidewell
