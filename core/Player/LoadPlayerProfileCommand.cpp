/*
 * Runs the profile load as a routine that reports through either the loaded or the failed signal.
 */
#include "core/Player/LoadPlayerProfileCommand.h"

#include <exception>

#include "platform/engine/Log.h"

namespace Tidewell {

void LoadPlayerProfileCommand::Execute() { _routines.StartRoutine(Load()); }

Engine::Routine LoadPlayerProfileCommand::Load() {
    bool failed = false;
    try {
        co_await _repository.LoadPlayerAsync(_player);
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to load user state: {0}", e.what());
        failed = true;
    }
    if (failed) {
        _failedSignal->Fire();
        co_return;
    }
    // Done before the loaded signal, so its listeners already see the dropped offer. Without an
    // offers manager the stored id stays.
    if (_player.Offer >= 1 && _offersManager && _offersManager->GetOfferById(_player.Offer) == nullptr)
        _player.Offer = 0;
    _loadedSignal->Fire();
}

}  // namespace Tidewell
