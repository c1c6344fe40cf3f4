/*
 * Fires the switch-to-lobby signal once the time since the recorded lobby entry exceeds a limit
 * from the settings.
 */
#include "lobby/Commands/ReloadLobbySceneAfterUnpauseCommand.h"

#include "core/Scenes/LobbySceneOptions.h"
#include "platform/engine/Time.h"

namespace Tidewell::Meta {

void ReloadLobbySceneAfterUnpauseCommand::Execute() {
    const auto now = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // Exactly the limit still stays: with 300, 300.0 returns and 300.5 reloads.
    if (now - _viewState.SceneEnterTime <= static_cast<float>(_settings.SceneReloadTimeout)) return;
    _viewState.SceneEnterTime = now;
    _switchToLobbySignal->Fire(LobbySceneOptions{});
}

}  // namespace Tidewell::Meta
