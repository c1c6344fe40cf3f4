#pragma once
// The scene "Lobby": layout data ("Scenes/Lobby") beside a scene context with the lobby's installers.
#include "platform/engine/SceneManager.h"

namespace UI {
class LayoutLoader;
}

namespace Tidewell::Meta {

struct LobbyScene {
    static constexpr const char* Name = "Lobby";
    static constexpr const char* Layout = "Scenes/Lobby";
    static void Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell::Meta
