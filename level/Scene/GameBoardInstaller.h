#pragma once
// The game scene's rows for a level with a board, kept in one place: the placing of the board's part of the
// scene (PlaceFieldViewCommand, bound after the level's set-up rows so it sees the board they read), the
// board views' factories and pools (BoardViewsInstaller), and the field view's services to the board's
// rules (IBoardLayout, IChipMarkViews). The factories make nothing until the field view asks, so a level
// without a board (as shipped) only carries the bindings.
#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

class GameBoardSettings;

class GameBoardInstaller {
public:
    // The signal rows: GameInstaller runs it after its own.
    static void BindCommands(Inject::Container& container);
    // The views' bindings; the scene and the loader must outlive the scene's container, the settings are read
    // here.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                const GameBoardSettings& settings);
    // The settings the scene's data placed (GameBoardSettings::NodeName); null when it holds none.
    static const GameBoardSettings* SettingsOf(Engine::Scene& scene);
};

}  // namespace Tidewell::Game
