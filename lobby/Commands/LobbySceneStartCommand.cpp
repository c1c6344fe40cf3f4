#include "lobby/Commands/LobbySceneStartCommand.h"

#include <string>

#include "core/Widgets/Images/NetworkImage.h"
#include "core/Widgets/Images/TextureDownload.h"
#include "platform/engine/Time.h"

namespace Tidewell::Meta {

void LobbySceneStartCommand::Execute() {
    _viewState.SceneEnterTime = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    // A picture name is drawn from the game's own pictures; only a web address is worth a download.
    std::string avatar = _player.Avatar();
    if (!TextureDownload::IsWebAddress(avatar)) return;
    Engine::Routine prefetch = NetworkImage::PrefetchImage(_http, std::move(avatar), 0);
    _routineRunner.StartRoutine(std::move(prefetch));
}

}  // namespace Tidewell::Meta
