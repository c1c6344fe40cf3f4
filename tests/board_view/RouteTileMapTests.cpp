/*
 * Checks which frame sprite a RouteTileMap puts on a grid vertex, given route cells that carry two
 * sides and an end flag. The fixture fills each tile list with one sprite named after the list, so
 * a name read back from the mesh tells which list the rules chose. Table rows pair a small grid
 * with the vertices to look up after DrawMap; the side predicates are tested alone, without a
 * scene.
 */
#include "BoardViewFixture.h"

#include "board_view/Tiles/RouteTileMap.h"

#include <map>

namespace Tidewell::Game::Testing {
namespace {

using D = ElementDirection;

struct RouteCell {
    int x, y;
    D in, out;
    bool end;
};

class RouteTileMapTest : public BoardViewTest {
protected:
    // Every list holds one tile named after its member ("_leftDoubleSideTiles" → "board_route_left_double_side").
    RouteTileMap& MakeMap() {
        auto& map = NewNode("Routes").AddComponent<RouteTileMap>();
        map.ForEachNamed([](const char* member, TileList& list) {
            std::string name = "board_route_";
            // Six characters go: the leading underscore and the five of "Tiles". The 20 characters
            // of "_leftDoubleSideTiles" leave 14, "leftDoubleSide", and the loop turns each
            // capital into an underscore and its lower-case letter.
            const std::string field = std::string(member).substr(1, std::string(member).size() - 6);  // no "_", "Tiles"
            for (char c : field) {
                if (std::isupper(static_cast<unsigned char>(c)) != 0) {
                    name += '_';
                    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                } else {
                    name += c;
                }
            }
            list = {TileArt{UI::SpriteRef(name)}};
        });
        // With a tile size of 1 a vertex's grid coordinates are also its mesh position, so the
        // tables can pass them to TileAt unscaled.
        map.SetTileSize({1, 1});
        return map;
    }
    // The grid is 6 by 6 and At's result is dereferenced directly, so coordinates must stay within
    // 0 to 5. A cell listed twice keeps its last entry.
    static RouteGrid Grid(std::initializer_list<RouteCell> cells) {
        RouteGrid grid(6, 6);
        for (const RouteCell& c : cells) *grid.At(c.x, c.y) = RouteComponent{c.in, c.out, c.end};
        return grid;
    }
};

// Vertex (x, y) is the lower left corner of cell (x, y), so the cell at (3, 3) touches (3, 3), (4,
// 3), (3, 4) and (4, 4). Only the listed vertices are compared; a row says nothing about tiles
// drawn elsewhere.
TEST_F(RouteTileMapTest, FramesOfTheEdgeCases) {
    struct Case {
        const char* what;
        RouteGrid grid;
        std::map<std::pair<int, int>, std::string> expected;
    };
    // The last two rows fill the same three cells around vertex (2, 3), leaving out the upper left
    // one, (1, 3). Only the sides differ, so they show that the double corner depends on
    // directions and that the plain inner corner is what remains when no such rule applies.
    const std::vector<Case> cases{
        {"a lone horizontal end",
         Grid({{3, 3, D::Left, D::Right, true}}),
         {{{3, 3}, "bottom_left_horizontal_endpoint"},
          {{4, 3}, "bottom_right_horizontal_endpoint"},
          {{3, 4}, "top_left_horizontal_endpoint"},
          {{4, 4}, "top_right_horizontal_endpoint"}}},
        {"a lone vertical end",
         Grid({{3, 3, D::Up, D::Down, true}}),
         {{{3, 3}, "top_left_vertical_endpoint"},
          {{4, 3}, "top_right_vertical_endpoint"},
          {{3, 4}, "bottom_left_vertical_endpoint"},
          {{4, 4}, "bottom_right_vertical_endpoint"}}},
        {"a lone cell that is no end",
         Grid({{3, 3, D::Up, D::Down, false}}),
         {{{3, 3}, "bottom_left_corner"},
          {{4, 3}, "bottom_right_corner"},
          {{3, 4}, "top_left_corner"},
          {{4, 4}, "top_right_corner"}}},
        {"two horizontal cells stacked: no double line at a two-cell vertex",
         Grid({{2, 2, D::Left, D::Right, false}, {2, 3, D::Left, D::Right, false}}),
         {{{2, 3}, "left_side"}, {{3, 3}, "right_side"}}},
        {"two horizontal routes, one above the other",
         Grid({{2, 3, D::Left, D::Right, false},
               {3, 3, D::Left, D::Right, false},
               {2, 2, D::Left, D::Right, false},
               {3, 2, D::Left, D::Right, false}}),
         {{{3, 3}, "bottom_double_side"}}},
        {"two vertical routes side by side",
         Grid({{2, 3, D::Up, D::Down, false},
               {2, 2, D::Up, D::Down, false},
               {3, 3, D::Up, D::Down, false},
               {3, 2, D::Up, D::Down, false}}),
         {{{3, 3}, "left_double_side"}}},
        {"a closed loop of four cells",
         Grid({{2, 3, D::Right, D::Down, false},
               {3, 3, D::Left, D::Down, false},
               {2, 2, D::Right, D::Up, false},
               {3, 2, D::Left, D::Up, false}}),
         {{{3, 3}, "left_double_inner_corner"}}},
        {"the order of a cell's sides does not matter",
         Grid({{3, 3, D::Right, D::Left, true}}),
         {{{3, 3}, "bottom_left_horizontal_endpoint"}, {{4, 4}, "top_right_horizontal_endpoint"}}},
        {"a bend over a straight route: three cells, rules in order",
         Grid({{2, 2, D::Left, D::Right, false}, {2, 3, D::Up, D::Right, false}, {1, 2, D::Left, D::Right, false}}),
         {{{2, 3}, "top_left_double_horizontal_corner"}}},
        {"three cells with no rule of their own",
         Grid({{2, 2, D::Left, D::Up, false}, {2, 3, D::Down, D::Right, false}, {1, 2, D::Right, D::Left, false}}),
         {{{2, 3}, "top_left_inner_corner"}}},
    };
    for (const Case& c : cases) {
        RouteTileMap& map = MakeMap();
        map.DrawMap(c.grid);
        const auto drawn = Drawn(map);
        for (const auto& [vertex, name] : c.expected) {
            const std::string found =
                TileAt(drawn, static_cast<float>(vertex.first), static_cast<float>(vertex.second));
            EXPECT_EQ(found, "board_route_" + name) << c.what << " at " << vertex.first << ", " << vertex.second;
        }
    }
}

TEST_F(RouteTileMapTest, ANoRouteMapDrawsNothing) {
    RouteTileMap& map = MakeMap();
    map.Clear();
    // One grid has cells but no route, the other is default-made. Neither may move the mesh offset
    // from 0.
    map.DrawMap(RouteGrid(5, 5));
    map.DrawMap(RouteGrid());
    map.Flush();
    EXPECT_EQ(map.Graphics()->Offset(), 0);
}

TEST(RouteSides, PairsInEitherOrderAndCornersNeedBothAxes) {
    EXPECT_TRUE(RouteTileMap::IsHorizontal(D::Right, D::Left));
    EXPECT_TRUE(RouteTileMap::IsVertical(D::Down, D::Up));
    EXPECT_TRUE(RouteTileMap::IsLeftUp(D::Up, D::Left));
    EXPECT_TRUE(RouteTileMap::IsRightDown(D::Down, D::Right));
    // A repeated side is not a pair: both named sides have to be present.
    EXPECT_FALSE(RouteTileMap::IsLeftDown(D::Left, D::Left));
    EXPECT_TRUE(RouteTileMap::IsCorner(D::Up, D::Right));
    // A corner takes one side from each axis, so Up with None lacks the second and Up with Down
    // stays on the vertical axis.
    EXPECT_FALSE(RouteTileMap::IsCorner(D::Up, D::None));
    EXPECT_FALSE(RouteTileMap::IsCorner(D::Up, D::Down));
}

}  // namespace
}  // namespace Tidewell::Game::Testing
