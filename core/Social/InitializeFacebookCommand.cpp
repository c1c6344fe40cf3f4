/*
 * Brings the login kit up and reports an activation: at once when the kit is already initialized,
 * otherwise from its completion callback.
 */
#include "core/Social/InitializeFacebookCommand.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace Tidewell {

void InitializeFacebookCommand::Execute() {
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        return;
    }
    // Only a weak token is captured, so an answer that finds it expired never touches the command.
    // The second callback needs none, as it calls a static method.
    std::weak_ptr<int> alive = _alive;
    _sdk.Init(
        [this, alive] {
            if (!alive.expired()) OnInitComplete();
        },
        [](bool isGameShown) { OnHideUnity(isGameShown); });
}

void InitializeFacebookCommand::OnInitComplete() {
    if (_sdk.IsInitialized()) _sdk.ActivateApp();
    else Engine::Log::Warning("Failed to Initialize the Facebook SDK");
}

void InitializeFacebookCommand::OnHideUnity(bool isGameShown) { Engine::Time::SetTimeScale(isGameShown ? 1.0 : 0.0); }

}  // namespace Tidewell
