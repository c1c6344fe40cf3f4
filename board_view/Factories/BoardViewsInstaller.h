#pragma once
// Binds what a scene that shows the board needs for its views: one factory per board view class, each
// making its view from its layout template config/Layouts/Board/<View> and injecting it from the scene's
// container (the chips, the three boosters and the seagulls from pools), and the two dispatching factories
// (`BaseElementView::Factory` as ElementViewFactory, and FloorViewFactory). New views are made under the
// scene object named `parent` (the scene root when empty); the field view moves them onto the board.
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"
#include "platform/ui/LayoutLoader.h"

#include <string>

namespace Tidewell::Game {

class BoardViewsInstaller {
public:
    static constexpr const char* LayoutFolder = "Layouts/Board/";

    // The loader and the scene must outlive the container.
    static void InstallBindings(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene,
                                const std::string& parent = "");
};

}  // namespace Tidewell::Game
