#pragma once
// Where a board cell's centre lies in the world, as the field view lays the board out. The scene that shows
// the board binds it; without it a cell's grid position stands for its centre.
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"

namespace Tidewell::Game {

class IBoardLayout {
public:
    virtual ~IBoardLayout() = default;
    virtual Render::Vector2 GridToWorldPosition(Render::Vector2Int cell) const = 0;
};

}  // namespace Tidewell::Game
