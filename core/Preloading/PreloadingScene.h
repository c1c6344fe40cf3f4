#pragma once
// The first scene: its context waits for the bootstrap, its overlay is layout data ("Scenes/Preloading").
#include "platform/engine/SceneManager.h"

namespace UI {
class LayoutLoader;
}  // namespace UI

namespace Tidewell {

struct PreloadingScene {
    static constexpr const char* Name = "Preloading";
    static constexpr const char* Layout = "Scenes/Preloading";
    static void Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell
