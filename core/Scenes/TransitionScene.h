#pragma once
// The overlay scene every switch goes through.
#include "platform/engine/SceneManager.h"

namespace UI {
class LayoutLoader;
}  // namespace UI

namespace Tidewell {

// The scene is layout data ("Scenes/Transition") beside a scene context of its own.
struct TransitionScene {
    static constexpr const char* Layout = "Scenes/Transition";
    static void Register(Engine::SceneManager& scenes, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell
