// A phone-sized picture of a board with every obstacle that has levels or a single state, each level and
// colour of it, drawn off screen through the board preview, saved beside the build's assets
// (screenshots/board_view/) and in the notes' shots for a look. Each obstacle's cell shows its picture.
#include "BoardViewFixture.h"

#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Preview/BoardPreview.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Shots.h"

namespace Tidewell::Game::Testing {
namespace {

namespace fs = std::filesystem;

// Two letters a cell, the top row first: ".." an empty cell; U buoy, S shell, V volcano, A satellite with
// their level; I iceberg, P plague (storm), T turtle; a colour's initial with a digit a buoy of that colour
// and level; k and a colour's initial a chip.
std::string Piece(const std::string& code) {
    const std::map<char, std::string> colors{{'r', "red"},    {'b', "blue"},   {'g', "green"}, {'y', "yellow"},
                                             {'p', "purple"}, {'o', "orange"}, {'c', "cyan"}};
    const char kind = code[0];
    const std::string level = code.substr(1);
    if (kind == 'U') return R"({"kind":"buoy","level":)" + level + "}";
    if (kind == 'S') return R"({"kind":"shell","direction":"down","level":)" + level + "}";
    if (kind == 'V') return R"({"kind":"volcano","level":)" + level + "}";
    if (kind == 'A') return R"({"kind":"satellite","level":)" + level + "}";
    if (code == "I.") return R"({"kind":"iceberg"})";
    if (code == "P.") return R"({"kind":"plague"})";
    if (code == "T.") return R"({"kind":"turtle"})";
    if (kind == 'k') return R"({"kind":"chip","color":")" + colors.at(code[1]) + R"("})";
    return R"({"kind":"buoy","color":")" + colors.at(kind) + R"(","level":)" + level + "}";
}

const std::vector<std::vector<std::string>> Rows{
    {"U1", "U2", "U3", "r1", "b2", "g3", "p3"}, {"S1", "S2", "S3", "S4", "y1", "o2", "c3"},
    {"V1", "V2", "A1", "A2", "kr", "kb", "kg"}, {"P.", "P.", "P.", "I.", "I.", "T.", "T."},
    {"P.", "ky", "..", "kr", "..", "kp", "ko"}, {"kc", "kg", "kb", "kr", "ky", "kg", "kb"},
};

std::string LevelText(bool withPieces) {
    std::string cells = "[";
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        cells += r == 0 ? "[" : ",[";
        for (std::size_t c = 0; c < Rows[r].size(); ++c) {
            if (c > 0) cells += ",";
            const std::string& code = Rows[r][c];
            cells += withPieces && code != ".." ? R"({"element":)" + Piece(code) + "}" : "{}";
        }
        cells += "]";
    }
    cells += "]";
    return R"({"fields":[{"width":)" + std::to_string(Rows.front().size()) + R"(,"height":)" +
           std::to_string(Rows.size()) + R"(,"cells":)" + cells + "}]}";
}

bool Differs(Render::Color32 a, Render::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

TEST(ObstacleStateShots, EveryObstacleInEachLevelOnAPhoneScreen) {
    constexpr int Width = 720;
    constexpr int Height = 1280;
    UI::UiHarness ui(TIDEWELL_CONFIG_DIR, Width, Height);
    Engine::Scene& scene = ui.Root().GetScene();
    Engine::Node& cameraNode = scene.CreateNode("Main Camera");
    cameraNode.SetTag(std::string(Render::Camera::MainTag));
    auto& camera = cameraNode.AddComponent<Render::Camera>();
    camera.SetBackgroundColor(Render::Color::FromBytes(12, 18, 30));
    cameraNode.AddComponent<GameCameraScaler>();
    UI::LayoutResult made = ui.Loader().Instantiate("Layouts/Board/BoardPreview", scene);
    auto* preview = made.RootComponent<BoardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Construct(ui.Loader(), std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR));
    ui.Step();

    ASSERT_TRUE(preview->ShowLevelText(LevelText(false)));
    ui.Step(3);
    const Render::Image bare = ui.Capture();
    const std::size_t floorViews = preview->ViewCount();

    Engine::LogCapture errors(Engine::LogLevel::Error);
    ASSERT_TRUE(preview->ShowLevelText(LevelText(true)));
    ui.Step(30);
    EXPECT_EQ(errors.Lines().size(), 0u) << (errors.Lines().empty() ? "" : errors.Lines()[0]);
    std::size_t pieces = 0;
    for (const auto& row : Rows)
        for (const std::string& code : row) pieces += code != ".." ? 1 : 0;
    EXPECT_EQ(preview->ViewCount(), floorViews + pieces) << "a view for every piece";

    const Render::Image frame = ui.Capture();
    const int height = static_cast<int>(Rows.size());
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < static_cast<int>(Rows.front().size()); ++c) {
            const std::string& code = Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (code == ".." || code[0] == 'k') continue;
            const Render::Vector2 world = preview->GridToWorldPosition({c + 1, height - r});
            const Render::Vector2 pixel = camera.WorldToScreen({world.x, world.y, 0});
            const int x = static_cast<int>(pixel.x);
            const int y = static_cast<int>(pixel.y);
            EXPECT_TRUE(Differs(frame.PixelAt(x, y), bare.PixelAt(x, y))) << code << " at " << c << ", " << r;
        }
    }

    ASSERT_TRUE(ui.SavePng(Tidewell::Testing::ShotsFolder("board_view") / "obstacle-states-720x1280.png").Ok());
}

}  // namespace
}  // namespace Tidewell::Game::Testing
