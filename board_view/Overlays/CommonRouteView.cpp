/*
 * Draws the route described by the registered views through one RouteTileMap. Each Update copies
 * every live view's two directions and end point into the grid cell under it, then hands over the
 * whole grid. Positions are taken relative to this node, so moving the overlay and the views
 * together changes no cell. Views have to be registered after Initialize, which empties the list
 * and sizes the grid. Once the list runs empty the mesh is cleared a single time and left alone
 * until a view registers again.
 */
#include "board_view/Overlays/CommonRouteView.h"

#include "board_view/FieldViewUtils.h"
#include "board_view/Overlays/RouteView.h"
#include "platform/engine/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<CommonRouteView> registration;

}  // namespace

void CommonRouteView::Awake() {
    _routeTileMap = GetNode().GetComponent<RouteTileMap>();
    if (_routeTileMap != nullptr && _routeTileMap->Graphics() != nullptr) {
        _renderer = _routeTileMap->Graphics()->Renderer();
    }
}

void CommonRouteView::Initialize(const SlotMatrix& field) {
    _elements.clear();
    if (_renderer != nullptr) _renderer->SetSortingOrder(FieldViewUtils::Layers::Sand);
    if (_routeTileMap != nullptr) _routeTileMap->SetTileSize(FieldViewUtils::TileSize);
    _map = RouteGrid(field.Size().x, field.Size().y);
    _initialized = true;
}

void CommonRouteView::Register(RouteView* view) {
    if (view != nullptr) _elements.emplace_back(view);
}

void CommonRouteView::Unregister(RouteView* view) {
    // Removes at most one entry: a view registered twice, which Register allows, stays until a
    // second call.
    const auto found = std::find_if(_elements.begin(), _elements.end(),
                                    [view](const Engine::Ref<RouteView>& ref) { return ref.Get() == view; });
    if (found != _elements.end()) _elements.erase(found);
}

// Takes both directions back to None, so a cell that a view has moved off keeps no way in or out.
void CommonRouteView::ClearArrays() {
    for (RouteComponent& cell : _map.Cells()) {
        cell.DirectionIn = ElementDirection::None;
        cell.DirectionOut = ElementDirection::None;
    }
}

void CommonRouteView::Update() {
    if (!_initialized || _routeTileMap == nullptr) return;
    std::erase_if(_elements, [](const Engine::Ref<RouteView>& ref) { return ref.Get() == nullptr; });
    if (!_elements.empty()) {
        ClearArrays();
        const Engine::Vector3 origin = GetNode().WorldPosition();
        for (const auto& ref : _elements) {
            const Engine::Vector3 at = ref->GetNode().WorldPosition();
            const Render::Vector2Int cell = FieldViewUtils::ToGridCoords({at.x - origin.x, at.y - origin.y});
            RouteComponent* record = _map.At(cell.x, cell.y);
            // A view standing outside the grid has no record and is left out of this drawing; it
            // stays registered and is tried again on the next Update.
            if (record == nullptr) continue;
            const auto& sides = ref->RouteDirections();
            // The first side is the way in, the second the way out. If two views share a cell, the
            // one registered later overwrites the earlier.
            record->DirectionIn = sides[0];
            record->DirectionOut = sides[1];
            record->EndPoint = ref->EndPoint();
        }
        _routeTileMap->Clear();
        _routeTileMap->DrawMap(_map);
        _routeTileMap->Flush();
        _drawn = true;
    } else if (_drawn) {
        _routeTileMap->Clear();
        _routeTileMap->Flush();
        _drawn = false;
    }
}

}  // namespace Tidewell::Game
