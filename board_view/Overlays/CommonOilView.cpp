/*
 * Redraws one shared shape over the cells where the registered floor views stand. Each Update
 * drops expired views, marks the cells of the rest in a boolean grid and passes the grid to the
 * TileMap. Awake caches the TileMap and its renderer; Initialize sizes the grid and lets Update
 * start working. Initialize also empties the list, so views have to be registered after it.
 */
#include "board_view/Overlays/CommonOilView.h"

#include "board_view/FieldViewUtils.h"
#include "board_view/Floors/BaseFloorView.h"
#include "board_view/Tiles/TileMap.h"
#include "platform/engine/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<CommonOilView> registration;

}  // namespace

void CommonOilView::Awake() {
    _tileMap = GetNode().GetComponent<TileMap>();
    if (_tileMap != nullptr && _tileMap->Graphics() != nullptr) _renderer = _tileMap->Graphics()->Renderer();
}

void CommonOilView::Initialize(const SlotMatrix& field) {
    // _drawn is left alone, so a shape drawn earlier is still cleared by the next Update if no
    // view registers.
    _elements.clear();
    _map = CellGrid(field.Size().x, field.Size().y);
    if (_renderer != nullptr) _renderer->SetSortingOrder(FieldViewUtils::Layers::Floor - 1);
    if (_tileMap != nullptr) _tileMap->SetTileSize(FieldViewUtils::TileSize);
    _initialized = true;
}

void CommonOilView::Register(BaseFloorView* elementView) {
    if (elementView != nullptr) _elements.emplace_back(elementView);
}

void CommonOilView::Unregister(BaseFloorView* elementView) {
    const auto found =
        std::find_if(_elements.begin(), _elements.end(),
                     [elementView](const Engine::Ref<BaseFloorView>& ref) { return ref.Get() == elementView; });
    if (found != _elements.end()) _elements.erase(found);
}

void CommonOilView::Update() {
    if (!_initialized || _tileMap == nullptr) return;
    // Has to precede the loop below, which dereferences each ref without a test.
    std::erase_if(_elements, [](const Engine::Ref<BaseFloorView>& ref) { return ref.Get() == nullptr; });
    if (!_elements.empty()) {
        // The marks start afresh each time, so a cell that a view has left drops out of the shape;
        // two views on one cell simply mark it twice.
        _map.Fill(false);
        const Engine::Vector3 origin = GetNode().WorldPosition();
        for (const auto& ref : _elements) {
            const Engine::Vector3 at = ref->GetNode().WorldPosition();
            const Render::Vector2Int cell = FieldViewUtils::ToGridCoords({at.x - origin.x, at.y - origin.y});
            _map.Set(cell.x, cell.y, true);  // outside the map: not marked
        }
        _tileMap->Clear();
        _tileMap->DrawMap(_map, FillTilesDrawMode::Ignore);
        _tileMap->Flush();
        _drawn = true;
    } else if (_drawn) {
        _tileMap->Clear();
        _tileMap->Flush();
        _drawn = false;
    }
}

}  // namespace Tidewell::Game
