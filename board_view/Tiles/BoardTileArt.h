#pragma once
// The pictures of the board's tile layers, painted from their names the first time a layer asks for them and
// registered with the sprite library, so that outlines join up where placeholder shapes would not. A name is
// "<layer>_<tile>": the layer "board_bg" (the background; "board_bg_light" its lighter variant),
// "board_glow", "board_oil" or "board_route", and the tile the snake-case name of its list ("top_side",
// "bottom_left_inner_corner", "left_double_side", "center", "fill", "light_fill", ...). A tile is drawn
// centred on a cell corner: each quarter of the picture is one of the corner's four cells, filled where the
// tile's cells are set and edged where a set cell meets an empty one (outer corners rounded). A route frame
// tile also draws the line between two routes that run side by side.
// Other names are left to the library (a placeholder, or a picture file).
#include <string_view>

namespace Render {
class SpriteLibrary;
}

namespace Tidewell::Game {

class BoardTileArt {
public:
    static constexpr int PixelSize = 64;

    // Paints and registers the picture of a board tile name unless the library already has a picture for it.
    // False for a name that is no board tile.
    static bool Provide(Render::SpriteLibrary& library, std::string_view name);
    static bool IsTileName(std::string_view name);
};

}  // namespace Tidewell::Game
