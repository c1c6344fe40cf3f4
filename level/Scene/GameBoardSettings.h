#pragma once
// The game scene's data for a level with a board (config/Layouts/Game/GameBoard.json, placed in the scene
// before its container is built): the layout of the board's part of the scene (the field view with its
// mediator and the board's camera), placed only for a level whose board has cells, and the scene object new
// board views are made under before the field view moves them onto the board (the scene root when empty).
// The views' own templates are config/Layouts/Board/<View>.
#include "platform/engine/Component.h"
#include "platform/json/Fields.h"
#include "platform/ui/JsonCodecs.h"

#include <string>

namespace Tidewell::Game {

class GameBoardSettings : public Engine::Component {
public:
    // The scene object the settings sit on, and its layout.
    static constexpr const char* NodeName = "GameBoard";
    static constexpr const char* Layout = "Layouts/Game/GameBoard";
    // The root of the board's part of the scene, as its layout names it.
    static constexpr const char* FieldRoot = "Board";

    JSON_FIELDS(_fieldLayout, _viewsParent)

    const std::string& FieldLayout() const { return _fieldLayout; }
    const std::string& ViewsParent() const { return _viewsParent; }

private:
    std::string _fieldLayout = "Layouts/Game/Board";
    std::string _viewsParent;
};

}  // namespace Tidewell::Game
