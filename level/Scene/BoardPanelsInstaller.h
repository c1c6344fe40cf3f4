#pragma once
// The game scene's moves panel and goals panel: their signals, the pools of the launch's bubbles and of the
// pieces that fly into the goals, and the goal entries' factory over the entry templates.
#include <vector>

#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

class BoardPanelsInstaller {
public:
    static constexpr const char* BubbleTemplate = "Layouts/Game/Bubble";
    // Where pooled views wait between uses.
    static constexpr const char* PoolParent = "UI";
    static const std::vector<const char*>& TaskTemplates();

    // The panels' own signals; the game installer calls it.
    static void DeclareSignals(Inject::Container& container);
    // The scene and the loader must outlive the scene's container.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell::Game
