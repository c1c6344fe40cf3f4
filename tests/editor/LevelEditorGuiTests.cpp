// The editor driven as a tester would, through the pointer and the keys over the immediate-mode interface:
// controls are found by their labels, cells by "cell<index>". Pictures go to the shots folder "level-editor".
#include <gtest/gtest.h>

#include <string>

#include "editor/LevelEditorUI.h"
#include "editor/Scene/LevelEditorScene.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Key.h"
#include "tests/core/TestApplication.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

using namespace Tidewell::LevelEditor;

// Each test gets its own application over its own temporary folder, so no autosave or cache passes
// from one test to the next. Input is injected and then frames are run, because the interface
// reacts only while a frame is being processed.
class LevelEditorGui : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        app = MakeApplication(data.Path());
        EnterAlone(*app, LevelEditor::LevelEditorScene::Name);
        app->GetRuntime().RunFrames(3);
    }
    // The application goes first, while its data folder still exists and the console log is still
    // off, so shutdown stays quiet too.
    void TearDown() override {
        app.reset();
        Engine::Log::SetConsole(true);
    }
    // Needs the editor scene loaded with its root in place. The lookup is made afresh on each
    // call, so no reference outlives the scene.
    LevelEditorUI& Ui() {
        return *app->GetRuntime()
                    .Scenes()
                    .GetScene(LevelEditor::LevelEditorScene::Name)
                    ->FindRoot("LevelEditorUI")
                    ->GetComponent<LevelEditorUI>();
    }
    // Cells are pressed at their centres: the grid's cells are smaller than the control finder's steps.
    bool ClickCell(int index) {
        float x = 0, y = 0;
        if (!Ui().Field().CellCentre(index, x, y)) return false;
        // The pointer arrives a frame before the click, so the interface has already seen it over
        // the cell when the press comes.
        app->Graphics().GetInput().InjectPointerMove({x, y});
        app->GetRuntime().RunFrames(1);
        app->Graphics().GetInput().InjectClick({x, y});
        app->GetRuntime().RunFrames(3);
        return true;
    }
    void Key(Render::Key key) {
        app->Graphics().GetInput().InjectKeyPress(key);
        app->GetRuntime().RunFrames(2);
    }

    TestKit::TempFolder data{"level-editor-gui"};
    std::unique_ptr<Application> app;
};

TEST_F(LevelEditorGui, ABrushButtonAndACellPaintAndTheKeysHideThePanels) {
    Shot(*app, "editor-start.png", "level-editor");
    ASSERT_TRUE(ClickControl(*app, "###chipRed"));
    EXPECT_EQ(Ui().Elements().ActiveBrush(), 3);
    // On a board nine cells wide, index 10 is the second cell of the second row, and 11 is its
    // right neighbour.
    ASSERT_TRUE(ClickCell(10));
    ASSERT_TRUE(Ui().Field().Current().Cells[10]->Element);
    EXPECT_EQ(Ui().Field().Current().Cells[10]->Element->Color, "red");
    Key(Render::Key::Space);  // the next option: yellow
    EXPECT_EQ(Ui().Elements().ActiveBrush(), 4);
    ASSERT_TRUE(ClickCell(11));
    EXPECT_EQ(Ui().Field().Current().Cells[11]->Element->Color, "yellow");
    Shot(*app, "editor-painted.png", "level-editor");
    // One key closes all four panels. The undo button can be clicked only after G has brought its
    // panel back.
    Key(Render::Key::F);
    EXPECT_FALSE(Ui().PanelLevel().IsOpen());
    EXPECT_FALSE(Ui().Elements().IsOpen());
    EXPECT_FALSE(Ui().Actions().IsOpen());
    EXPECT_FALSE(Ui().FieldBar().IsOpen());
    Shot(*app, "editor-panels-hidden.png", "level-editor");
    Key(Render::Key::G);
    EXPECT_TRUE(Ui().Actions().IsOpen());
    ASSERT_TRUE(ClickControl(*app, "Отменить"));  // undo takes the yellow chip off
    EXPECT_FALSE(Ui().Field().Current().Cells[11]->Element);
}

TEST_F(LevelEditorGui, CommandAndADigitFlipAPanelAndADigitAloneDoesNothing) {
    auto& input = app->Graphics().GetInput();
    Key(Render::Key::Digit1);
    EXPECT_TRUE(Ui().PanelLevel().IsOpen());
    // The key is held down, not pressed, so it stays down through the digit presses that follow
    // until InjectKeyUp. The frame after it lets the new state register before the first digit.
    input.InjectKeyDown(Render::Key::LeftControl);
    app->GetRuntime().RunFrames(1);
    Key(Render::Key::Digit1);
    EXPECT_FALSE(Ui().PanelLevel().IsOpen());
    Key(Render::Key::Digit1);
    EXPECT_TRUE(Ui().PanelLevel().IsOpen());
    Key(Render::Key::Digit4);
    EXPECT_FALSE(Ui().FieldBar().IsOpen());
    input.InjectKeyUp(Render::Key::LeftControl);
    app->GetRuntime().RunFrames(1);
    // With control released the digit no longer flips anything: the panel closed by the previous
    // press stays closed.
    Key(Render::Key::Digit4);
    EXPECT_FALSE(Ui().FieldBar().IsOpen());
    Key(Render::Key::Right);
    EXPECT_EQ(Ui().Brush().Direction(), Game::ElementDirection::Right);
}

TEST_F(LevelEditorGui, AStallOfSeveralPeriodsAutosavesOnceAFrameUntilCaughtUp) {
    int autosaves = 0;
    auto heard = ContainerOf(*app, LevelEditor::LevelEditorScene::Name)
                     .Resolve<AutoSaveFileSignal>()
                     ->Subscribe([&](const std::string&) { ++autosaves; });
    // With a period of twenty seconds, 21 seconds hold one save. The long frame then moves the
    // time to about 81, where the saves of 40, 60 and 80 are due. One is made in that frame,
    // giving 2, and the next in the following frame, giving 3.
    app->GetRuntime().RunFor(21);
    EXPECT_EQ(autosaves, 1);
    // One long frame: three periods due at once.
    Engine::Time::SetTimeScale(60 / Engine::Time::FixedDeltaTime());
    app->GetRuntime().RunFrames(1);
    // The time scale is global, so it is put back before any check. The next frame is then a short
    // one, and its save can only come from those still owed.
    Engine::Time::SetTimeScale(1);
    const int after = autosaves;
    EXPECT_EQ(after, 2);
    app->GetRuntime().RunFrames(1);
    EXPECT_EQ(autosaves, 3);
}

}  // namespace
}  // namespace Tidewell::Testing
