#pragma once
// The board's outline: the background (a FieldTileMap on the view's node) and the glow (a TileMap on the view's
// node) drawn once per level from the slot matrix, every cell that exists and is no ghost set. The glow then
// stands 1.01 times larger and 0.05 units down and to the left, just out from under the background.
#include "board/Slot.h"
#include "board_view/Tiles/CellGrid.h"
#include "core/Views/View.h"

namespace Tidewell::Game {

class FieldTileMap;
class TileMap;

// The cells a board outline covers.
CellGrid OutlineCells(const SlotMatrix& field);

class FieldBackgroundView : public View {
public:
    void Initialize(const SlotMatrix& field);

protected:
    void Awake() override;

private:
    FieldTileMap* _tileMap = nullptr;
};

class FieldGlowView : public View {
public:
    void Initialize(const SlotMatrix& field);

protected:
    void Awake() override;

private:
    TileMap* _tileMap = nullptr;
};

}  // namespace Tidewell::Game
