/*
 * Turns the slot matrix into a grid of set cells and hands it to the tile map on each view's node,
 * once for the background and once for the glow. Both views share the same cell test, so their
 * outlines have the same shape. Awake looks up the tile map and has to run before Initialize,
 * which does nothing while there is none.
 */
#include "board_view/Tiles/FieldOutlineViews.h"

#include "board_view/FieldViewUtils.h"
#include "board_view/Tiles/TileMap.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<FieldBackgroundView> background;
const UI::ComponentRegistration<FieldGlowView> glow;

}  // namespace

CellGrid OutlineCells(const SlotMatrix& field) {
    const Render::Vector2Int size = field.Size();
    CellGrid grid(size.x, size.y);
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < grid.Height(); ++y) {
            const std::shared_ptr<Slot>& slot = field.Item(x, y);
            // A null slot and a ghost both leave their cell empty, so a hole inside the board is
            // outlined just like its outer edge.
            grid.Set(x, y, slot != nullptr && !slot->Ghost);
        }
    }
    return grid;
}

void FieldBackgroundView::Awake() { _tileMap = GetNode().GetComponent<FieldTileMap>(); }

void FieldBackgroundView::Initialize(const SlotMatrix& field) {
    if (_tileMap == nullptr) return;
    _tileMap->SetTileSize(FieldViewUtils::TileSize);
    _tileMap->Clear();
    _tileMap->DrawMap(OutlineCells(field), FillTilesDrawMode::After);
    _tileMap->Flush();
}

void FieldGlowView::Awake() { _tileMap = GetNode().GetComponent<TileMap>(); }

void FieldGlowView::Initialize(const SlotMatrix& field) {
    if (_tileMap == nullptr) return;
    _tileMap->SetTileSize(FieldViewUtils::TileSize);
    _tileMap->Clear();
    _tileMap->DrawMap(OutlineCells(field), FillTilesDrawMode::After);
    _tileMap->Flush();
    Engine::Node& node = GetNode();
    node.SetLocalScale({1.01f, 1.01f, 1.01f});
    const Engine::Vector3 world = node.WorldPosition();
    node.SetWorldPosition({world.x - 0.05f, world.y - 0.05f, world.z});
}

}  // namespace Tidewell::Game
