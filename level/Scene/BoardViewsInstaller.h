#pragma once
// The game scene's rows for a level with a board, kept in one place: the placing of the board's part of the
// scene (PlaceFieldViewCommand, bound last on InitGameSignal so it sees the board the level set-up read), and
// the view factories and pools the field view and its two dispatching factories inject, each from its
// template in the scene's BoardViewsSettings. The factories make nothing until the field view asks, so a
// level without a board (as shipped) only carries the bindings.
#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

class BoardViewsSettings;

class BoardViewsInstaller {
public:
    // The signal rows: GameInstaller runs it after its own, so the row comes after the level's set-up.
    static void BindCommands(Inject::Container& container);
    // The factories; the scene and the loader must outlive the scene's container, the settings are copied.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                const BoardViewsSettings& settings);
    // The settings the scene's data placed (BoardViewsSettings::NodeName); null when it holds none.
    static const BoardViewsSettings* SettingsOf(Engine::Scene& scene);
};

}  // namespace Tidewell::Game
