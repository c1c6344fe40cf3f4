/*
 * Checks which tile a grid vertex gets from the four cells around it, and where plain and light
 * fills go in the two kinds of map. ChooseVertexTile is tested on its own; the other tests draw
 * small CellGrids through a TileMap or FieldTileMap and compare the sprite names and positions
 * read back from the mesh. Both maps take their sprite names from one shared table, so a name
 * identifies the list that was used.
 */
#include "BoardViewFixture.h"

#include "board_view/Tiles/TileMap.h"

#include <utility>

namespace Tidewell::Game::Testing {
namespace {

// Both map builders walk this table and add their own prefix. None has no row, because no tile
// belongs to a vertex without set cells.
const std::vector<std::pair<VertexTile, std::string>> ListNames{
    {VertexTile::TopSide, "top_side"},
    {VertexTile::RightSide, "right_side"},
    {VertexTile::BottomSide, "bottom_side"},
    {VertexTile::LeftSide, "left_side"},
    {VertexTile::TopLeftCorner, "top_left_corner"},
    {VertexTile::TopRightCorner, "top_right_corner"},
    {VertexTile::BottomRightCorner, "bottom_right_corner"},
    {VertexTile::BottomLeftCorner, "bottom_left_corner"},
    {VertexTile::TopLeftInnerCorner, "top_left_inner_corner"},
    {VertexTile::TopRightInnerCorner, "top_right_inner_corner"},
    {VertexTile::BottomRightInnerCorner, "bottom_right_inner_corner"},
    {VertexTile::BottomLeftInnerCorner, "bottom_left_inner_corner"},
    {VertexTile::LeftConnection, "left_connection"},
    {VertexTile::RightConnection, "right_connection"},
    {VertexTile::Center, "center"},
};

TileList One(const std::string& name) { return {TileArt{UI::SpriteRef(name)}}; }

class TileMapTest : public BoardViewTest {
protected:
    // Without a centre the Center list is empty, so a vertex surrounded by four set cells has no
    // tile of its own and a fill can take its place.
    TileMap& MakeTileMap(bool withCenter = true) {
        auto& map = NewNode("Glow").AddComponent<TileMap>();
        for (const auto& [tile, name] : ListNames) map.Tiles(tile) = One("board_glow_" + name);
        if (!withCenter) map.Tiles(VertexTile::Center).clear();
        map.FillTiles() = One("board_glow_fill");
        map.LightFillTiles() = One("board_bg_light_fill");
        map.SetTileSize({0.78f, 0.78f});
        return map;
    }
    // Entry 0 of each vertex list is the plain sprite and entry 1 the light one, so the name read
    // back tells which entry the map took.
    FieldTileMap& MakeFieldTileMap() {
        auto& map = NewNode("Background").AddComponent<FieldTileMap>();
        for (const auto& [tile, name] : ListNames) {
            map.Tiles(tile) = {TileArt{UI::SpriteRef("board_bg_" + name)},
                               TileArt{UI::SpriteRef("board_bg_light_" + name)}};
        }
        map.FillTiles() = One("board_bg_fill");
        map.LightFillTiles() = One("board_bg_light_fill");
        map.SetTileSize({0.78f, 0.78f});
        return map;
    }
    static CellGrid Grid(int width, int height, std::initializer_list<std::pair<int, int>> set) {
        CellGrid grid(width, height);
        for (auto [x, y] : set) grid.Set(x, y, true);
        return grid;
    }
};

// Four flags give 16 combinations, and each has a row. Names are seen from the set area: with only
// the lower right cell set, the vertex is that cell's top left corner, hence TopLeftCorner. With
// three cells set, the inner corner is named after the missing one, so ul, ll and lr give
// TopRightInnerCorner.
TEST(VertexTileChoice, EveryCombinationOfTheFourCellsPicksItsList) {
    struct Case {
        bool ul, ur, ll, lr;
        VertexTile tile;
    };
    const std::vector<Case> cases{
        {false, false, false, false, VertexTile::None},
        {true, true, true, true, VertexTile::Center},
        {true, false, false, true, VertexTile::LeftConnection},
        {false, true, true, false, VertexTile::RightConnection},
        {true, false, true, true, VertexTile::TopRightInnerCorner},
        {true, true, true, false, VertexTile::BottomRightInnerCorner},
        {true, true, false, true, VertexTile::BottomLeftInnerCorner},
        {false, true, true, true, VertexTile::TopLeftInnerCorner},
        {false, false, false, true, VertexTile::TopLeftCorner},
        {false, false, true, false, VertexTile::TopRightCorner},
        {true, false, false, false, VertexTile::BottomRightCorner},
        {false, true, false, false, VertexTile::BottomLeftCorner},
        {false, false, true, true, VertexTile::TopSide},
        {true, false, true, false, VertexTile::RightSide},
        {true, true, false, false, VertexTile::BottomSide},
        {false, true, false, true, VertexTile::LeftSide},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseVertexTile(c.ul, c.ur, c.ll, c.lr), c.tile) << c.ul << c.ur << c.ll << c.lr;
    }
}

// Tiles come column by column: x is the outer step, y the inner one. In the diagonal case a 2 by 2
// grid has 9 vertices; (0, 2) and (2, 0) touch no set cell, which leaves 7 tiles. The set cells
// are the lower left and upper right neighbours of (1, 1), so that vertex gets the right
// connection.
TEST_F(TileMapTest, OutlineTablesOfTheEdgeCases) {
    struct Case {
        const char* what;
        CellGrid grid;
        FillTilesDrawMode mode;
        std::vector<DrawnTile> expected;  // in drawing order
    };
    const float t = 0.78f;
    const std::vector<Case> cases{
        {"one cell",
         Grid(1, 1, {{0, 0}}),
         FillTilesDrawMode::Ignore,
         {{"board_glow_bottom_left_corner", 0, 0},
          {"board_glow_top_left_corner", 0, t},
          {"board_glow_bottom_right_corner", t, 0},
          {"board_glow_top_right_corner", t, t}}},
        {"two cells touching at a corner",
         Grid(2, 2, {{0, 0}, {1, 1}}),
         FillTilesDrawMode::Ignore,
         {{"board_glow_bottom_left_corner", 0, 0},
          {"board_glow_top_left_corner", 0, t},
          {"board_glow_bottom_right_corner", t, 0},
          {"board_glow_right_connection", t, t},
          {"board_glow_top_left_corner", t, 2 * t},
          {"board_glow_bottom_right_corner", 2 * t, t},
          {"board_glow_top_right_corner", 2 * t, 2 * t}}},
    };
    for (const Case& c : cases) {
        TileMap& map = MakeTileMap();
        map.Clear();
        map.DrawMap(c.grid, c.mode);
        map.Flush();
        EXPECT_EQ(Drawn(map), c.expected) << c.what;
    }
}

TEST_F(TileMapTest, AFullGridGetsCentresInsideSidesAlongTheBorderAndCornersAtItsCorners) {
    const float t = 0.78f;
    TileMap& map = MakeTileMap();
    map.DrawMap(Grid(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}),
                FillTilesDrawMode::Ignore);
    const auto drawn = Drawn(map);
    // Three cells a side make four vertices a side, 4 * 4 = 16, and each of them touches a set
    // cell.
    EXPECT_EQ(drawn.size(), 16u);
    for (auto [x, y] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
        EXPECT_EQ(TileAt(drawn, x * t, y * t), "board_glow_center");
    EXPECT_EQ(TileAt(drawn, 0, 0), "board_glow_bottom_left_corner");
    EXPECT_EQ(TileAt(drawn, 3 * t, 3 * t), "board_glow_top_right_corner");
    EXPECT_EQ(TileAt(drawn, 0, t), "board_glow_left_side");
    EXPECT_EQ(TileAt(drawn, 3 * t, 2 * t), "board_glow_right_side");
    EXPECT_EQ(TileAt(drawn, t, 0), "board_glow_bottom_side");
    EXPECT_EQ(TileAt(drawn, 2 * t, 3 * t), "board_glow_top_side");

    // The background draws the inner vertices only.
    FieldTileMap& field = MakeFieldTileMap();
    field.DrawMap(Grid(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}),
                  FillTilesDrawMode::Ignore);
    const auto inner = Drawn(field);
    // Without the border vertices only indices 1 and 2 remain on each axis, 2 * 2 = 4.
    ASSERT_EQ(inner.size(), 4u);
    // Light vertices (x and y of one parity) take entry 1.
    EXPECT_EQ(TileAt(inner, t, t), "board_bg_light_center");
    EXPECT_EQ(TileAt(inner, t, 2 * t), "board_bg_center");
    EXPECT_EQ(TileAt(inner, 2 * t, 2 * t), "board_bg_light_center");
}

TEST_F(TileMapTest, FillsGoWhereAVertexListIsEmptyAndLightFillsOnACheckerboard) {
    const float t = 0.78f;
    TileMap& map = MakeTileMap(false);
    const CellGrid grid = Grid(3, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
    map.DrawMap(grid, FillTilesDrawMode::After);
    const auto drawn = Drawn(map);
    // 12 border vertices, fills at the 4 inner vertices, light fills on the 5 cells of even parity.
    ASSERT_EQ(drawn.size(), 12u + 4u + 5u);
    for (auto [x, y] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
        EXPECT_EQ(TileAt(drawn, x * t, y * t), "board_glow_fill");
    const float light = 0.64f * t * t;  // 0.389376, within 0.001 of the cell's centre
    EXPECT_NEAR(light, 0.39f, 0.001f);
    // Light fills sit near the middle of a cell, not on its vertex. Cell (0, 0) has even parity
    // and gets one; cell (1, 0) is odd, so nothing is found at the same offset inside it.
    EXPECT_EQ(TileAt(drawn, light, light), "board_bg_light_fill");
    EXPECT_EQ(TileAt(drawn, t + light, light), "");
    EXPECT_EQ(drawn.back().sprite, "board_bg_light_fill");

    // Before: the fills come first, one per set cell.
    map.Clear();
    // In this mode a set cell gets its fill at its origin even where the vertex there has a tile.
    // The outline follows the fills, so the size is only bounded from below.
    map.DrawMap(Grid(2, 1, {{0, 0}, {1, 0}}), FillTilesDrawMode::Before);
    const auto before = Drawn(map);
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ(before[0], (DrawnTile{"board_glow_fill", 0, 0}));
    EXPECT_EQ(before[1], (DrawnTile{"board_glow_fill", t, 0}));
}

// The background leaves out border vertices, and a grid one cell wide has vertices only at x = 0
// and x = 1, both on the border. With no vertex drawn, each of the three cells gets its fill.
TEST_F(TileMapTest, ABackgroundOneCellWideDrawsNoVertexButStillFills) {
    const float t = 0.78f;
    FieldTileMap& field = MakeFieldTileMap();
    field.DrawMap(Grid(1, 3, {{0, 0}, {0, 1}, {0, 2}}), FillTilesDrawMode::After);
    const auto drawn = Drawn(field);
    // Three fills, then the light fill of the one cell of odd parity (the background's checkerboard is the
    // other one's).
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], (DrawnTile{"board_bg_fill", 0, 0}));
    EXPECT_EQ(drawn[2], (DrawnTile{"board_bg_fill", 0, 2 * t}));
    EXPECT_EQ(drawn[3].sprite, "board_bg_light_fill");
    // The odd cell is (0, 1), so its light fill lies at y = 0.78 + 0.389376 = 1.169376; the
    // tolerance absorbs float rounding.
    EXPECT_NEAR(drawn[3].y, t + 0.64f * t * t, 1e-4f);
}

TEST_F(TileMapTest, TheLightVertexOfTheBackgroundTakesTheSecondEntry) {
    const float t = 0.78f;
    FieldTileMap& field = MakeFieldTileMap();
    // Vertex (2, 4) has an even sum and is light, (2, 3) an odd one and is plain. Row 4 is an
    // inner row only because the grid is 6 high; taking the width for the height would end the
    // inner rows at 3.
    CellGrid grid(4, 6);
    grid.Fill(true);
    field.DrawMap(grid, FillTilesDrawMode::Ignore);
    const auto drawn = Drawn(field);
    EXPECT_EQ(TileAt(drawn, 2 * t, 4 * t), "board_bg_light_center");
    EXPECT_EQ(TileAt(drawn, 2 * t, 3 * t), "board_bg_center");
}

TEST_F(TileMapTest, AnEmptyMapOrOneWithNoSetCellLeavesAnEmptyMesh) {
    // Covers a default grid, each dimension at zero alone, and a sized grid with nothing set.
    for (const CellGrid& grid : {CellGrid(), CellGrid(0, 5), CellGrid(5, 0), CellGrid(4, 4)}) {
        TileMap& map = MakeTileMap();
        FieldTileMap& field = MakeFieldTileMap();
        for (TileLayer* layer : std::initializer_list<TileLayer*>{&map, &field}) {
            layer->Clear();
            if (layer == &map) map.DrawMap(grid, FillTilesDrawMode::After);
            if (layer == &field) field.DrawMap(grid, FillTilesDrawMode::After);
            layer->Flush();
            EXPECT_EQ(layer->Graphics()->Offset(), 0);
            // Indices that are all 0 form triangles without area, so even a buffer that keeps its
            // size shows nothing.
            for (int index : layer->Graphics()->Triangles()) EXPECT_EQ(index, 0);
        }
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing
