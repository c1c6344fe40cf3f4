#pragma once
// The frame of every route cell, through the RouteTileMap on its node: rebuilt every frame from the registered
// route views (their cells, sides and end points, found by where they stand relative to the overlay, which sits
// at the board's origin). The route grid's records are made once, in Initialize, and only overwritten.
// Nothing is drawn before Initialize; when the last view leaves, the mesh is emptied once.
#include "board/Slot.h"
#include "board_view/Tiles/RouteTileMap.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Render {
class MeshRenderer;
}

namespace Tidewell::Game {

class RouteView;

class CommonRouteView : public View {
public:
    void Initialize(const SlotMatrix& field);
    void Register(RouteView* view);
    void Unregister(RouteView* view);
    // Every cell's sides back to None; the end-point flags stay.
    void ClearArrays();

    std::size_t Count() const { return _elements.size(); }
    const RouteGrid& Map() const { return _map; }
    bool Drawn() const { return _drawn; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Engine::Ref<RouteView>> _elements;
    Render::MeshRenderer* _renderer = nullptr;
    RouteTileMap* _routeTileMap = nullptr;
    RouteGrid _map;
    bool _drawn = false;
    bool _initialized = false;
};

}  // namespace Tidewell::Game
