#pragma once
// The game scene's data for a level with a board (config/Layouts/Game/BoardViews.json, placed in the scene
// before its container is built): the layout of the board's part of the scene (the field view with its
// mediator and the board's camera), placed only for a level whose board has cells, and each board view's
// template with the number of views its pool makes ahead (0 for views that are not pooled).
#include "platform/engine/Component.h"
#include "platform/json/Fields.h"
#include "platform/ui/JsonCodecs.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tidewell::Game {

struct BoardViewTemplate {
    std::string View;    // the view's class, "ChipView"
    std::string Layout;  // its template, "Layouts/Board/ChipView"
    int Pool = 0;        // views made ahead, for pooled views
    JSON_FIELDS(View, Layout, Pool)
};

class BoardViewsSettings : public Engine::Component {
public:
    // The scene object the settings sit on.
    static constexpr const char* NodeName = "BoardViews";
    static constexpr const char* Layout = "Layouts/Game/BoardViews";

    JSON_FIELDS(_fieldLayout, _views)

    const std::string& FieldLayout() const { return _fieldLayout; }
    const std::vector<BoardViewTemplate>& Views() const { return _views; }
    // The entry of a view's class; null when the data names none.
    const BoardViewTemplate* Find(std::string_view view) const;

private:
    std::string _fieldLayout = "Layouts/Game/Board";
    std::vector<BoardViewTemplate> _views;
};

}  // namespace Tidewell::Game
