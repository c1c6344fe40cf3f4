#pragma once
// The game scene's factories of the level's popups: the score popups (a pool), the praise and the no-moves
// notices in English and Russian that the board view shows, each from its template in config/Layouts/Board.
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

    // The scene and the loader must outlive the scene's container.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell::Game
