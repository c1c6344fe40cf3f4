#pragma once
// The scene "Game": layout data ("Scenes/Game") beside a scene context with the game installers.
#include "platform/engine/SceneManager.h"

namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

struct GameScene {
    static constexpr const char* Name = "Game";
    static constexpr const char* Layout = "Scenes/Game";
    static constexpr const char* BattleLayout = "Layouts/Game/Battle";
    static void Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell::Game
