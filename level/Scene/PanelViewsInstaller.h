#pragma once
// The game scene's factories of the level's popups and panels: the score popups (a pool), the praise and the
// no-moves notices in English and Russian that the board view shows (templates in config/Layouts/Board); the
// toolbar's bubbles and the flying icons (pools; the icons' holds one from the start), and a new start plate
// for every showing (config/Layouts/Game).
#include <cstddef>

#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

class PanelViewsInstaller {
public:
    static constexpr const char* PointsViewTemplate = "Layouts/Board/PointsView";
    static constexpr const char* HypeMessageViewTemplate = "Layouts/Board/HypeMessageView";
    static constexpr const char* NoMovesEnglishTemplate = "Layouts/Board/NoMovesPopup";
    static constexpr const char* NoMovesRussianTemplate = "Layouts/Board/NoMovesPopupRu";
    static constexpr const char* PointBubbleViewTemplate = "Layouts/Game/PointBubbleView";
    static constexpr const char* FlyingIconViewTemplate = "Layouts/Game/FlyingIconView";
    static constexpr const char* StartGamePlateViewTemplate = "Layouts/Game/StartGamePlateView";
    static constexpr std::size_t FlyingIconPoolSize = 1;
    // Where the interface views are made, before their users place them.
    static constexpr const char* InterfaceRoot = "UI";

    // The scene and the loader must outlive the scene's container.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell::Game
