// A board of every moving piece and decorator as a level text gives them, drawn off screen through the board
// preview at a phone's 720 × 1280 and saved for a look.
#include "BoardViewFixture.h"

#include "board_view/Layout/GameCameraScaler.h"
#include "board_view/Obstacles/BoxDecoratorView.h"
#include "board_view/Obstacles/RopeDecoratorView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Preview/BoardPreview.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Camera.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Shots.h"

namespace Tidewell::Game::Testing {
namespace {

namespace fs = std::filesystem;

// The words are spliced in without escaping, so they must not hold quotes or backslashes.
// Chip("red") gives {"kind":"chip","color":"red"}.
std::string Chip(const char* color) { return std::string(R"({"kind":"chip","color":")") + color + R"("})"; }
std::string Directed(const char* kind, const char* direction) {
    return std::string(R"({"kind":")") + kind + R"(","direction":")" + direction + R"("})";
}
std::string Train(const char* kind) {
    return std::string(R"({"kind":")") + kind + R"(","direction":"right","level":1})";
}
// Both parts are optional. The decorators text goes between the brackets as it stands, so several
// decorators would have to arrive already joined by commas. Cell("", Rope(2)) gives
// {"decorators":[{"kind":"rope","level":2}]}.
std::string Cell(const std::string& element, const std::string& decorators = "") {
    std::string cell = "{";
    if (!element.empty()) cell += R"("element":)" + element;
    // The comma is written only when an element stands before the decorators; a leading comma
    // would make the object invalid JSON.
    if (!decorators.empty()) cell += std::string(element.empty() ? "" : ",") + R"("decorators":[)" + decorators + "]";
    return cell + "}";
}
std::string Rope(int level) { return R"({"kind":"rope","level":)" + std::to_string(level) + "}"; }
std::string Box(const char* color) {
    // The null check comes first because building a string from a null pointer is undefined; a box
    // without a colour leaves the key out altogether.
    return color == nullptr ? R"({"kind":"box"})" : std::string(R"({"kind":"box","color":")") + color + R"("})";
}

// The top row first.
std::string LevelText(const std::vector<std::vector<std::string>>& rows) {
    // The width is read from the first row alone, so there must be at least one row and the rows
    // must be equally long. The five rows of seven cells below give "width":7 and "height":5.
    std::string cells = "[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The separator goes before each item but the first, here for rows and below for cells, so
        // no trailing comma is left.
        cells += r == 0 ? "[" : ",[";
        for (std::size_t c = 0; c < rows[r].size(); ++c) cells += (c == 0 ? "" : ",") + rows[r][c];
        cells += "]";
    }
    cells += "]";
    return R"({"fields":[{"width":)" + std::to_string(rows.front().size()) + R"(,"height":)" +
           std::to_string(rows.size()) + R"(,"cells":)" + cells + "}]}";
}

// It adds nothing to the fixture, but the test framework takes the suite's name from this class.
class MovingAndDecoratorShots : public BoardViewTest {};

TEST_F(MovingAndDecoratorShots, EveryMovingPieceAndDecoratorOnOneBoard) {
    Engine::Scene& scene = _ui.Root().GetScene();
    Engine::Node& cameraNode = scene.CreateNode("Main Camera");
    cameraNode.SetTag(std::string(Render::Camera::MainTag));
    auto& camera = cameraNode.AddComponent<Render::Camera>();
    camera.SetBackgroundColor(Render::Color::FromBytes(12, 18, 30));
    cameraNode.AddComponent<GameCameraScaler>();
    UI::LayoutResult made = _ui.Loader().Instantiate("Layouts/Board/BoardPreview", scene);
    auto* preview = made.RootComponent<BoardPreview>();
    // This has to be an assertion that ends the test, since the next lines dereference the
    // pointer.
    ASSERT_NE(preview, nullptr);
    // The preview gets its loader and resources before the first step and before a level is shown.
    preview->Construct(_ui.Loader(), std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR));
    _ui.Step();

    const std::vector<std::vector<std::string>> rows{
        // Treasures and barges in each direction.
        {Cell(Directed("artifact", "down")), Cell(Directed("artifact", "left")), Cell(Directed("artifact", "up")),
         Cell(Directed("artifactExit", "right")), Cell(Directed("barge", "down")), Cell(Directed("barge", "left")),
         Cell(Directed("barge", "up"))},
        // Destroyers, and an escort train heading right.
        {Cell(Directed("destroyer", "down")), Cell(Directed("destroyer", "left")), Cell(Directed("destroyer", "up")),
         Cell(Directed("destroyer", "right")), Cell(Train("escortDummy")), Cell(Train("escortDummy")),
         Cell(Train("escort"))},
        // Ropes of the three levels round chips, one round nothing, dirt round chips.
        {Cell(Chip("red"), Rope(1)), Cell(Chip("blue"), Rope(2)), Cell(Chip("green"), Rope(3)), Cell("", Rope(2)),
         Cell(Chip("yellow"), R"({"kind":"dirt"})"), Cell(Chip("purple"), R"({"kind":"dirt"})"), Cell(Chip("orange"))},
        // Boxes: plain and of every colour.
        {Cell(Chip("red"), Box(nullptr)), Cell(Chip("red"), Box("purple")), Cell(Chip("red"), Box("blue")),
         Cell(Chip("red"), Box("red")), Cell(Chip("red"), Box("yellow")), Cell(Chip("red"), Box("green")),
         Cell(Chip("red"), Box("orange"))},
        {Cell(Chip("cyan"), Box("cyan")), Cell(Chip("blue")), Cell(Chip("red")), Cell(Chip("green")),
         Cell(Chip("yellow")), Cell(Chip("purple")), Cell(Chip("cyan"))},
    };
    // The capture starts just before the level is shown, so it holds the errors of building and
    // drawing this board and not those of the setup above.
    Engine::LogCapture errors(Engine::LogLevel::Error);
    ASSERT_TRUE(preview->ShowLevelText(LevelText(rows)));
    _ui.Step(3);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();

    // Each decorator carries its piece, except the box, which hides it.
    int ropes = 0, boxes = 0;
    // Only the container's direct children are looked at, and these include chips and other
    // pieces, so a missing component just means that the child is skipped.
    for (Engine::Node* node : preview->Container()->Children()) {
        if (const auto* rope = node->GetComponent<RopeDecoratorView>()) {
            ++ropes;
            // The rope round nothing has no piece, so null is accepted here; a rope that does
            // carry something must carry a chip.
            if (rope->ElementView() != nullptr) {
                EXPECT_NE(dynamic_cast<ChipView*>(rope->ElementView()), nullptr);
            }
        }
        if (const auto* box = node->GetComponent<BoxDecoratorView>()) {
            ++boxes;
            // This holds even though each box cell in the level text also names a chip.
            EXPECT_EQ(box->ElementView(), nullptr);
        }
    }
    // Three ropes round chips and one round nothing make 4. The full row of seven boxes and the
    // cyan one below it make 8. Both totals must follow when the rows change.
    EXPECT_EQ(ropes, 4);
    EXPECT_EQ(boxes, 8);

    const fs::path file = Tidewell::Testing::ShotsFolder("board_view") / "moving-and-decorators-720x1280.png";
    // The picture is not compared with a stored one; the test fails here only if it can't be
    // written.
    ASSERT_TRUE(_ui.SavePng(file).Ok()) << file;
}

}  // namespace
}  // namespace Tidewell::Game::Testing
