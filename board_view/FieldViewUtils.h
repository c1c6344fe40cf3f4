#pragma once
// The geometry every board view shares: the size of a cell in world units, cells to positions in the board's
// local space (origin at the lower-left corner of cell (0, 0), y up) and back, the sorting orders of the
// board's renderers, and the direction of a drag.
// A renderer sorts at its layer plus its cell's offset (x − 10 × y + 111): a lower row draws over the row
// above it, a right-hand cell over its left neighbour; the offset stays within 1 to 199 on boards of at most
// 12 rows and 89 columns.
#include "board/BoardGeometry.h"
#include "platform/engine/Vector3.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

class Slot;
class IElement;
class IFloor;

class FieldViewUtils {
public:
    enum class DragDirection { Up = 0, Down = 1, Right = 2, Left = 3, Diagonal = 4 };

    static constexpr Render::Vector2 TileSize{BoardGeometry::TileSize, BoardGeometry::TileSize};

    // The centre of the cell.
    static Render::Vector2 ToWorldCoords(Render::Vector2Int position);
    // The cell under a point; left of or below the origin gives negative cells.
    static Render::Vector2Int ToGridCoords(Render::Vector2 position);
    // From x and y (z is ignored); nearly equal components are a diagonal drag.
    static DragDirection GetDragDirection(Engine::Vector3 dragVector, float diagonal);

    struct Layers {
        static constexpr int Underworld = 0;
        static constexpr int Floor = 400;
        static constexpr int Sand = 600;
        static constexpr int Base = 800;
        static constexpr int Plague = 1200;
        static constexpr int Animation = 1400;
        static constexpr int Walls = 1600;
        static constexpr int Portals = 1800;
        static constexpr int Messages = 2000;
        static constexpr int Drops = 2200;
        // The highest offset a layer reserves: a piece given its layer plus this draws over the whole layer.
        static constexpr int MaxLayerStep = 199;
        // The water waves' skeletons.
        static constexpr int Waves = 300;

        // 0 without a slot.
        static int GetLayerOffset(const Slot* slot);
        static int GetLayerOffset(const IElement* element);
        static int GetLayerOffset(const IFloor* floor);
    };
};

}  // namespace Tidewell::Game
