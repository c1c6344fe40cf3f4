/*
 * Starts a save of the whole profile as a routine and logs a failure instead of passing it to the
 * caller.
 */
#include "core/Player/SavePlayerProfileCommand.h"

#include <exception>

#include "platform/engine/Log.h"

namespace Tidewell {

void SavePlayerProfileCommand::Execute() {
    // An erased profile must not be written back.
    if (_player.ProfileErased) return;
    _routines.StartRoutine(Save());
}

Engine::Routine SavePlayerProfileCommand::Save() {
    try {
        co_await _repository.SavePlayerAsync(_player);
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to save user state: {0}", e.what());
    }
}

}  // namespace Tidewell
