#pragma once
// One route cell's track piece (straight or bent, turned to the cell's two sides) below the floor layer, with a
// highlight overlay, registered with the board's route frame for the rest of the level. The cell is an end point
// when one of its sides leads to no cell or to a cell off the route.
// The highlight wave (HightlightRoute) lights the cell 0.025 seconds × its order after a 3-second pause, and
// starts again every 3 seconds; nothing starts the first wave.
// Settings (layout data): _routeStraight, _routeTurn, _highlightSprite (sprite names).
#include "board/Elements/Base/ElementDirection.h"
#include "board/Slot.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"

#include <array>
#include <string>

namespace Tidewell::Game {

class CommonRouteView;

class RouteView : public View {
public:
    using Factory = ViewFactory<RouteView>;
    static constexpr float HighlightCooldown = 3;

    JSON_FIELDS(_routeStraight, _routeTurn, _highlightSprite)

    void Construct(CommonRouteView* commonRouteView) { _commonRouteView = commonRouteView; }
    void Initialize(const Slot& slot);
    void AdjustRoute(const std::array<ElementDirection, 2>& directions);
    void UpdateOrder(int order) { _order = order; }
    Engine::Routine HightlightRoute();

    const std::array<ElementDirection, 2>& RouteDirections() const { return _directions; }
    bool EndPoint() const { return _endPoint; }
    int Order() const { return _order; }
    Render::SpriteRenderer* Renderer() const { return _renderer; }

    using Pair = std::array<ElementDirection, 2>;
    static bool CheckStraightRoute(const Pair& d);
    static bool CheckStraightVerticalRoute(const Pair& d);
    static bool CheckDownLeftRoute(const Pair& d);
    static bool CheckLeftUpRoute(const Pair& d);
    static bool CheckUpRightRoute(const Pair& d);

protected:
    void Awake() override;

private:
    std::string _routeStraight = "route_straight_tile";
    std::string _routeTurn = "route_turn_tile";
    std::string _highlightSprite = "route_highlight_tile";
    Render::SpriteRenderer* _renderer = nullptr;
    Render::SpriteRenderer* _highlight = nullptr;
    Render::SpritePtr _straight;
    Render::SpritePtr _turn;
    CommonRouteView* _commonRouteView = nullptr;
    std::array<ElementDirection, 2> _directions{ElementDirection::None, ElementDirection::None};
    bool _endPoint = false;
    int _order = 0;
};

}  // namespace Tidewell::Game
