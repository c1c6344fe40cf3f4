// Pictures of whole boards as a level text gives them, drawn off screen through the board preview at a phone's
// 720 × 1280 and at a wide 1280 × 720 window, saved beside the build's assets (screenshots/board_view/) and in
// the notes' shots for a look, and checked where a player would look: the outline is drawn on every playing
// cell and nowhere past the board, the board is centred, and nothing of it is cut by the screen's edge.
#include "BoardViewFixture.h"

#include "board_view/FieldViewUtils.h"
#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Preview/BoardPreview.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"

#include <filesystem>
#include <map>
#include <memory>
#include "tests/support/Shots.h"

namespace Tidewell::Game::Testing {
namespace {

namespace fs = std::filesystem;

// One letter a cell, the top row first: '#' no cell, '.' an empty cell, and the floors and features below.
const std::map<char, std::string> Legend{
    {'.', "{}"},
    {'O', R"({"floor":{"kind":"oil"}})"},
    {'T', R"({"floor":{"kind":"oil"},"trapLock":true})"},
    {'P', R"({"floor":{"kind":"pad"}})"},
    {'S', R"({"floor":{"kind":"spread"}})"},
    {'s', R"({"floor":{"kind":"strip","direction":"right","level":3}})"},
    {'d', R"({"floor":{"kind":"stripDummy"}})"},
    {'E', R"({"emitter":true})"},
    {'X', R"({"exit":true})"},
    {'<', R"({"turn":"left"})"},
    {'>', R"({"turn":"right"})"},
    {'Z', R"({"trapSleep":true})"},
    {'L', R"({"trapLock":true})"},
    {'-', R"({"route":["left","right"]})"},
    {'|', R"({"route":["down","up"]})"},
    {'a', R"({"route":["left","down"]})"},
    {'b', R"({"route":["up","right"]})"},
};

// The pieces, one letter a cell over the floors' rows: '.' none, a colour's initial a chip of it (p purple,
// o orange, c cyan), J joker, B bomb, Q police, C container and d its other cells, R random container and e its
// other cells, K a block facing right with x its two barriers, H chest, G charge.
const std::map<char, std::string> Pieces{
    {'r', R"({"kind":"chip","color":"red"})"},
    {'b', R"({"kind":"chip","color":"blue"})"},
    {'g', R"({"kind":"chip","color":"green"})"},
    {'y', R"({"kind":"chip","color":"yellow"})"},
    {'p', R"({"kind":"chip","color":"purple"})"},
    {'o', R"({"kind":"chip","color":"orange"})"},
    {'c', R"({"kind":"chip","color":"cyan"})"},
    {'J', R"({"kind":"joker"})"},
    {'B', R"({"kind":"bomb","direction":"right"})"},
    {'Q', R"({"kind":"police","direction":"left"})"},
    {'C', R"({"kind":"container","colors":["red","blue","green","yellow"]})"},
    {'d', R"({"kind":"containerDummy"})"},
    {'R', R"({"kind":"randomContainer","colors":["red","blue","green","yellow","purple","orange","cyan"]})"},
    {'e', R"({"kind":"randomContainerDummy"})"},
    {'K', R"({"kind":"block","direction":"right","level":2})"},
    {'x', R"({"kind":"blockDummy","direction":"right"})"},
    {'H', R"({"kind":"chest","level":2})"},
    {'G', R"({"kind":"charge","level":1})"},
};

std::string LevelText(const std::vector<std::string>& rows, const std::vector<std::string>& pieces = {}) {
    std::string cells = "[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        cells += r == 0 ? "[" : ",[";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) cells += ",";
            if (rows[r][c] == '#') {
                cells += "null";
                continue;
            }
            std::string cell = Legend.at(rows[r][c]);
            const char piece = r < pieces.size() ? pieces[r][c] : '.';
            if (piece != '.') {
                const std::string rest = cell.substr(1);
                cell = R"({"element":)" + Pieces.at(piece) + (rest == "}" ? "" : ",") + rest;
            }
            cells += cell;
        }
        cells += "]";
    }
    cells += "]";
    return R"({"fields":[{"width":)" + std::to_string(rows.front().size()) + R"(,"height":)" +
           std::to_string(rows.size()) + R"(,"cells":)" + cells + "}]}";
}

struct Board {
    std::string name;
    std::vector<std::string> rows;
    std::vector<std::string> pieces;
};

const std::vector<Board> Boards{
    {"5x5", {"EE.EE", ".OOT.", "P.S.s", "..<Ld", "#X.Zd"}, {".....", "rbgyp", ".JBQ.", "HGrb.", ".cg.."}},
    {"9x9",
     {"#EEEEEEE#", "..OOO....", ".OOTO.PS.", "..OO..SSS", "-----a.<.", "sdd..|.Z.", ".L...b--.", "#..>....#",
      "##XXXXX##"},
     {"#.......#", "rbCdgyKxx", "gpddJBrQo", "cyrbgHGpb", "rgbyp.rgb", "bJr..cbgr", "gyb...o..", "#rgbCdyp#",
      "##rgddb##"}},
    {"9x12",
     {"EEEEEEEEEEEE", "..OOOO..P.SS", ".OOOOOT...S.", "....#..#....", "--a.####.sdd", "..|..##..<..", "..b------.P.",
      ".Z..L...>...", "XXXXX..XXXXX"},
     {"............", "rbgyCdpoRdcy", "gbrpddJBeeQg", "yHGr#rb#Kxxr", "brg.####.ygb", "ocy.o##prgby", "grbyopcgrbyp",
      "bgrypJBQcgry", ".rgby..rgbyo"}},
};

struct Screen {
    const char* name;
    int width;
    int height;
};

class BoardPictureTest : public ::testing::TestWithParam<Screen> {};

Render::Color32 Backdrop() { return {12, 18, 30, 255}; }

bool IsBackdrop(Render::Color32 c) {
    return std::abs(c.r - 12) < 6 && std::abs(c.g - 18) < 6 && std::abs(c.b - 30) < 6;
}

TEST_P(BoardPictureTest, EveryFloorAndFeatureOnBoardsOfThreeSizes) {
    const Screen screen = GetParam();
    UI::UiHarness ui(TIDEWELL_CONFIG_DIR, screen.width, screen.height);
    Engine::Scene& scene = ui.Root().GetScene();
    Engine::Node& cameraNode = scene.CreateNode("Main Camera");
    cameraNode.SetTag(std::string(Render::Camera::MainTag));
    auto& camera = cameraNode.AddComponent<Render::Camera>();
    camera.SetBackgroundColor(Render::Color::FromBytes(Backdrop().r, Backdrop().g, Backdrop().b));
    cameraNode.AddComponent<GameCameraScaler>();
    UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/BoardPreview", scene);
    auto* preview = made.RootComponent<BoardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Construct(ui.Loader(), std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR));
    ui.Step();

    const fs::path folder = Tidewell::Testing::ShotsFolder("board_view");
    for (const Board& board : Boards) {
        Engine::LogCapture errors(Engine::LogLevel::Error);
        ASSERT_TRUE(preview->ShowLevelText(LevelText(board.rows, board.pieces))) << board.name;
        ui.Step(3);
        EXPECT_EQ(errors.Lines().size(), 0u) << board.name << ": " << (errors.Lines().empty() ? "" : errors.Lines()[0]);
        const Render::Image frame = ui.Capture();
        const fs::path file = folder / (board.name + "-" + screen.name + ".png");
        ASSERT_TRUE(ui.SavePng(file).Ok()) << file;

        // Every playing cell's centre shows the board, every hole and the ring of ghost cells around the board
        // shows the backdrop, and the board's outer cells are inside the screen.
        const int width = static_cast<int>(board.rows.front().size()), height = static_cast<int>(board.rows.size());
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < width; ++c) {
                const Render::Vector2 world = preview->GridToWorldPosition({c + 1, height - r});
                const Render::Vector2 pixel = camera.WorldToScreen({world.x, world.y, 0});
                ASSERT_TRUE(pixel.x > 0 && pixel.y > 0 && pixel.x < static_cast<float>(screen.width) &&
                            pixel.y < static_cast<float>(screen.height))
                    << board.name << " cell " << c << ", " << r << " off screen";
                // A corner of the cell, where the pictures on it leave the outline to be seen.
                const Render::Vector2 corner = camera.WorldToScreen({world.x - 0.3f, world.y + 0.3f, 0});
                const Render::Color32 seen = frame.PixelAt(static_cast<int>(corner.x), static_cast<int>(corner.y));
                if (board.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '#') {
                    const Render::Color32 centre = frame.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
                    EXPECT_TRUE(IsBackdrop(centre)) << board.name << " hole " << c << ", " << r;
                } else {
                    EXPECT_FALSE(IsBackdrop(seen)) << board.name << " cell " << c << ", " << r;
                }
            }
        }
        for (int x : {0, width + 1}) {
            for (int y = 0; y <= height + 1; ++y) {
                const Render::Vector2 world = preview->GridToWorldPosition({x, y});
                const Render::Vector2 pixel = camera.WorldToScreen({world.x, world.y, 0});
                if (pixel.x < 0 || pixel.y < 0 || pixel.x >= static_cast<float>(screen.width) ||
                    pixel.y >= static_cast<float>(screen.height)) {
                    continue;
                }
                EXPECT_TRUE(IsBackdrop(frame.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y))))
                    << board.name << " ghost " << x << ", " << y;
            }
        }
        // Centred: the middle of the playing cells is the middle of the screen.
        const Render::Vector2 low = preview->GridToWorldPosition({1, 1}),
                              high = preview->GridToWorldPosition({width, height});
        EXPECT_NEAR((low.x + high.x) / 2, 0, 1e-4f);
        EXPECT_NEAR((low.y + high.y) / 2, 0, 1e-4f);
        EXPECT_EQ(preview->WorldToGridPosition(low), (Render::Vector2Int{1, 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardPictureTest,
                         ::testing::Values(Screen{"720x1280", 720, 1280}, Screen{"1280x720", 1280, 720}),
                         [](const auto& screen) { return std::string(screen.param.name); });

TEST(BoardPreviewTest, ABoardOfNoCellsShowsNothingAndIsLoggedOnce) {
    UI::UiHarness ui(TIDEWELL_CONFIG_DIR, 200, 200);
    Engine::Scene& scene = ui.Root().GetScene();
    Engine::Node& cameraNode = scene.CreateNode("Main Camera");
    cameraNode.SetTag(std::string(Render::Camera::MainTag));
    auto& camera = cameraNode.AddComponent<Render::Camera>();
    camera.SetBackgroundColor(Render::Color::Black());
    cameraNode.AddComponent<GameCameraScaler>();
    UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/BoardPreview", scene);
    auto* preview = made.RootComponent<BoardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Construct(ui.Loader(), nullptr);
    ui.Step();
    // A board first, so that the empty one has something to take away.
    ASSERT_TRUE(preview->ShowLevelText(LevelText({"OO", "E."})));
    ui.Step();
    EXPECT_GT(preview->ViewCount(), 0u);
    const float size = camera.OrthographicSize();
    Engine::LogCapture errors(Engine::LogLevel::Error);
    for (Render::Vector2Int empty : {Render::Vector2Int{0, 5}, Render::Vector2Int{5, 0}, Render::Vector2Int{0, 0}}) {
        EXPECT_FALSE(preview->Show(std::make_shared<SlotMatrix>(empty, nullptr)));
    }
    EXPECT_FALSE(preview->Show(nullptr));
    ui.Step(2);
    EXPECT_EQ(errors.Lines().size(), 1u);
    EXPECT_EQ(preview->ViewCount(), 0u);
    EXPECT_FALSE(std::isnan(camera.OrthographicSize()));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), size);
    const Render::Image frame = ui.Capture();
    for (int y = 0; y < 200; y += 7) {
        for (int x = 0; x < 200; x += 7) {
            const Render::Color32 c = frame.PixelAt(x, y);
            ASSERT_TRUE(c.r < 4 && c.g < 4 && c.b < 4) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace Tidewell::Game::Testing
