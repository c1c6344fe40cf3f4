#pragma once
// On InitGameSignal, after the level's board has been read: a level whose board has cells gets the board's
// part of the scene (the field view with its mediator, and the board's camera), and the battle's world is put
// away, so it neither draws under the board nor plays; a level without one, as shipped, keeps the scene as it
// is; so does a scene whose data places no board views. The command runs inside the container's start, so the scene context injects the new objects with the
// rest of the scene right after.
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <string>
#include <utility>

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell::Game {

// What the scene gives the command: where the board goes and what it replaces.
struct FieldViewPlacement {
    Engine::Scene& scene;
    UI::LayoutLoader& layouts;
    std::string fieldLayout;  // the board's part of the scene
    std::string battleRoot;   // the battle world's scene object
};

class PlaceFieldViewCommand {
public:
    INJECT(PlaceFieldViewCommand(Game& game, Inject::Optional<FieldViewPlacement> placement))
        : _game(game), _placement(std::move(placement)) {}

    void Execute();

    // Whether the board has a cell to play on (ghost cells only are no board).
    static bool HasPlayingCells(const SlotMatrix& field);

private:
    Game& _game;
    Inject::Optional<FieldViewPlacement> _placement;
};

}  // namespace Tidewell::Game
