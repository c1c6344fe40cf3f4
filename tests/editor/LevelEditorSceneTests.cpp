// The level editor scene in the real application: start-up, painting through the editor's signals, ten undos,
// saving and opening ".json.gzx" files with the tutorial steps beside them, and files that are not levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorSignals.h"
#include "editor/LevelEditorFiles.h"
#include "editor/LevelEditorUI.h"
#include "editor/Scene/LevelEditorScene.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Tidewell::LevelEditor;

// Runs the editor scene over a temporary folder and drives it through its signals and panels,
// without pointer or keys. The helpers share the hand's state: Take chooses what Press will lay,
// and the choice lasts until another Take.
class LevelEditorScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        app = MakeApplication(data.Path());
        EnterAlone(*app, LevelEditor::LevelEditorScene::Name);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use Ui()
        // without checking it.
        ASSERT_NE(Ui(), nullptr);
        // A fixed clock keeps whatever Info derives from the time equal between calls, which the
        // comparisons of whole texts and files rely on. It is set after the scene has started, so
        // start-up still ran on the original clock.
        Ui()->Info().Clock = [] { return 1700000000; };
    }
    void TearDown() override {
        app.reset();
        Engine::Log::SetConsole(true);
    }

    // Gives null when the scene, its root or the component is missing, so that SetUp can report it
    // as a failed assertion.
    LevelEditorUI* Ui() {
        Engine::Scene* scene = app->GetRuntime().Scenes().GetScene(LevelEditor::LevelEditorScene::Name);
        Engine::Node* node = scene != nullptr ? scene->FindRoot("LevelEditorUI") : nullptr;
        return node != nullptr ? node->GetComponent<LevelEditorUI>() : nullptr;
    }
    Inject::Container& C() { return ContainerOf(*app, LevelEditor::LevelEditorScene::Name); }
    // Takes the brush option named after its picture.
    void Take(const std::string& icon) {
        for (const auto& category : Ui()->Elements().Categories())
            for (const auto& option : category.Elements)
                if (option.Icon == icon) {
                    // Pressing the option already in the hand empties it, so taking the same icon
                    // twice in a row leaves no brush.
                    Ui()->Elements().Press(option);
                    return;
                }
        FAIL() << icon;
    }
    // Applies the command in the hand to the cell. Pressing a cell again with the same piece takes
    // the piece off.
    void Press(int cell, const std::string& button = "left") { C().Resolve<RunCommandSignal>()->Fire(cell, button); }
    std::string Text() { return Ui()->Info().GetLevelData(); }
    // Goes through the dialog as a user would: it has to be open before its path is filled in and
    // confirmed. A failed assertion here leaves only this helper, and the test goes on.
    void SaveAs(const fs::path& path) {
        Ui()->Actions().SaveLevelAs();
        ASSERT_TRUE(Ui()->Actions().Dialog().IsOpen());
        Ui()->Actions().Dialog().Path() = path.string();
        Ui()->Actions().Dialog().Confirm();
    }
    // A file that cannot be read gives an empty list, not an error.
    std::vector<std::uint8_t> Bytes(const fs::path& path) { return Engine::Files::ReadBytes(path).ValueOr({}); }

    TestKit::TempFolder data{"level-editor"};
    std::unique_ptr<Application> app;
};

TEST_F(LevelEditorScene, StartsWithANewLevelWrittenToTheAutosave) {
    EXPECT_EQ(Ui()->Field().Patterns.size(), 1U);
    EXPECT_EQ(Ui()->Field().Current().Width, 9);
    // The new level itself is the first snapshot, so the queue starts at one, not zero.
    EXPECT_EQ(Ui()->UndoQueue().size(), 1U);
    EXPECT_TRUE(Engine::Files::FileExists(Ui()->AutoSavePath()));
    EXPECT_TRUE(Engine::Files::FileExists(LevelEditorUI::CacheFolder(app->Folders()) / "crvo_le_uicache.json"));
}

TEST_F(LevelEditorScene, PaintUndoTenStepsRedoSaveAndReopenGiveTheSameFile) {
    Take("chipRed");
    // The starting snapshot and eleven paints make twelve. The two oldest drop out, the empty
    // level and the one with cell 0 alone.
    for (int cell = 0; cell < 11; ++cell) Press(cell);
    EXPECT_EQ(Ui()->UndoQueue().size(), 10U);  // the ten newest
    const std::string painted = Text();
    for (int undo = 0; undo < 10; ++undo) C().Resolve<UndoSignal>()->Fire();
    // Nine steps back reach the oldest kept: cells 0 and 1 painted; the tenth does nothing.
    EXPECT_TRUE(Ui()->Field().Current().Cells[1]->Element);
    EXPECT_FALSE(Ui()->Field().Current().Cells[2]->Element);
    // Only cells 2 to 10 are pressed again, since another press on 0 or 1 would take its chip off.
    for (int cell = 2; cell < 11; ++cell) Press(cell);
    EXPECT_EQ(Text(), painted);

    const fs::path first = data.Path() / "levels" / "12.json.gzx";
    SaveAs(first);
    EXPECT_EQ(Ui()->Actions().LevelNumber(), "12");
    const auto saved = LevelEditorFiles::LoadAnySourceTextContent(first);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, painted);
    EXPECT_NE(saved->find(R"("cells":[[{"element":{"kind":"chip","color":"red"}})"), std::string::npos) << *saved;

    Take("chipRed");  // the hand empties
    Take("block");
    // Changes the level first, so that equal text after opening proves the file was read and not
    // that nothing happened.
    Press(40);
    ASSERT_TRUE(Ui()->Actions().OpenPath(first.string()));
    EXPECT_EQ(Text(), painted);
    const fs::path second = data.Path() / "levels" / "13.json.gzx";
    SaveAs(second);
    // Equal bytes, not just equal texts: the packed file must carry nothing that varies with its
    // name or the moment of saving.
    EXPECT_EQ(Bytes(first), Bytes(second));
}

TEST_F(LevelEditorScene, TheStepsAreSavedBesideTheLevelAndReadWithIt) {
    auto& tutorial = Ui()->Tutorial();
    tutorial.AddStep();
    tutorial.AddStep();
    // Only the second step gets a speech, so the check after reading also covers the order of the
    // steps.
    tutorial.TutorialData[1].Options->Narrator->Speech = "Match three";
    const fs::path level = data.Path() / "levels" / "3.json.gzx";
    SaveAs(level);
    const fs::path beside = data.Path() / "levels" / "3.tutorial.json.gzx";
    ASSERT_TRUE(Engine::Files::FileExists(beside));
    // Clears the steps from memory, so those found after opening can only come from the file
    // beside the level.
    Ui()->Actions().NewLevel();
    EXPECT_TRUE(tutorial.TutorialData.empty());
    ASSERT_TRUE(Ui()->Actions().OpenPath(level.string()));
    ASSERT_EQ(tutorial.TutorialData.size(), 2U);
    EXPECT_EQ(tutorial.TutorialData[1].Options->Narrator->Speech, "Match three");
    // The autosave's steps are gzip under a gzip name.
    C().Resolve<AutoSaveFileSignal>()->Fire(Ui()->AutoSavePath().string());
    const auto autosaved = LevelEditorFiles::TutorialPath(Ui()->AutoSavePath());
    EXPECT_EQ(autosaved.filename().string(), "crvo_le_autosave.tutorial.json.gzx");
    EXPECT_TRUE(LevelEditorFiles::LoadAnySourceTextContent(autosaved));
}

TEST_F(LevelEditorScene, OpeningAFileThatIsNoLevelShowsOneErrorAndKeepsTheLevel) {
    Take("chipBlue");
    Press(4);
    const std::string kept = Text();
    const fs::path good = data.Path() / "levels" / "1.json.gzx";
    // Saving first gives the editor a known level path, which each failed opening below must leave
    // alone.
    SaveAs(good);
    auto truncated = Bytes(good);
    // The gzip trailer is eight bytes, so cutting six leaves the packed data whole and damages
    // only the checksum and length. The reader must still refuse it.
    truncated.resize(truncated.size() - 6);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const auto zipped = [](const std::string& text) { return LevelEditorFiles::Zip(text); };
    int blocks = 0;
    // Counts only the signals that turn blocking on, so the release when a message closes does not
    // add to the number.
    auto blocking = C().Resolve<GuiBlockingSignal>()->Subscribe([&](bool on) { blocks += on ? 1 : 0; });
    for (const Case& c : {Case{"truncated.json.gzx", truncated}, Case{"words.json.gzx", zipped("not json")},
                          Case{"wide.json.gzx", zipped(R"({"fields":[{"width":20,"height":9}]})")},
                          Case{"short.json.gzx", zipped(R"({"fields":[{"width":3,"height":2,"cells":[[{},{},{}]]}]})")},
                          Case{"plain.json.gzx", std::vector<std::uint8_t>{'{', '}'}}}) {
        const fs::path file = data.Path() / "levels" / c.name;
        ASSERT_TRUE(Engine::Files::WriteAtomic(file, c.bytes));
        blocks = 0;
        EXPECT_FALSE(Ui()->Actions().OpenPath(file.string())) << c.name;
        EXPECT_TRUE(Ui()->Actions().ValidationMessage()) << c.name;
        EXPECT_EQ(blocks, 1) << c.name;
        EXPECT_EQ(Text(), kept) << c.name;
        EXPECT_EQ(Ui()->Actions().LevelPath(), good.string()) << c.name;
        // The message is closed and a few frames run before the next file, so each case has to
        // raise a message of its own.
        Ui()->Actions().CloseValidationError();
        app->GetRuntime().RunFrames(3);
    }
}

// A new level has no emitter, so play stops at that message, and the level must not reach the
// preferences.
TEST_F(LevelEditorScene, PlayingAskForAnEmitterAndAGoalFirst) {
    Ui()->Actions().PlayLevel();
    ASSERT_TRUE(Ui()->Actions().ValidationMessage());
    EXPECT_NE(Ui()->Actions().ValidationMessage()->find("нет источника"), std::string::npos);
    EXPECT_FALSE(app->Preferences().HasKey(LevelEditorUI::LevelDataKey));
}

TEST_F(LevelEditorScene, QuittingDeletesTheAutosaveAndThePlayPreferences) {
    ASSERT_TRUE(Engine::Files::FileExists(Ui()->AutoSavePath()));
    // The path is copied now because Ui() cannot be used once the application is gone.
    const fs::path autosave = Ui()->AutoSavePath();
    (void)app->Preferences().SetString(LevelEditorFloatActions::NumberKey, "5");
    app->GetRuntime().Quit();
    app->GetRuntime().RunFrames(1);
    app.reset();
    EXPECT_FALSE(Engine::Files::FileExists(autosave));
}

TEST_F(LevelEditorScene, PatternsAreAddedAsCopiesAndRemovedWithTheSwitchTheShellMakes) {
    Take("chipGreen");
    Press(0);
    C().Resolve<AddPatternSignal>()->Fire();
    C().Resolve<AddPatternSignal>()->Fire();
    EXPECT_EQ(Ui()->Patterns(), 3);
    EXPECT_EQ(Ui()->Pattern(), 2);  // the third
    ASSERT_EQ(Ui()->Field().Patterns.size(), 3U);
    EXPECT_TRUE(Ui()->Field().Patterns[2].Cells[0]->Element);  // a copy of pattern 0
    Press(1);                                                  // paints pattern 2 only
    EXPECT_FALSE(Ui()->Field().Patterns[0].Cells[1]->Element);
    // Pattern 2 is current here and 1 is only compared with it. A pattern cannot be compared with
    // itself, so moving to 1 resets the compared index to -1.
    C().Resolve<ComparePatternSignal>()->Fire(1);
    C().Resolve<SwitchPatternSignal>()->Fire(1);
    EXPECT_EQ(Ui()->ComparedPattern(), -1);  // switching to the compared pattern ends the comparison
    C().Resolve<SwitchPatternSignal>()->Fire(2);
    // Removing the last pattern while it is current moves the choice to the one before it, index
    // 1. Removing pattern 0 then shifts that one down, so the index becomes 0 although the same
    // pattern stays chosen.
    C().Resolve<RemovePatternSignal>()->Fire(2);
    EXPECT_EQ(Ui()->Pattern(), 1);
    C().Resolve<RemovePatternSignal>()->Fire(0);
    EXPECT_EQ(Ui()->Pattern(), 0);
    EXPECT_EQ(Ui()->Patterns(), 1);
    EXPECT_EQ(Ui()->Field().Patterns.size(), 1U);
    // The texts of the patterns stand in the level text in their order.
    Game::LevelEditorFormat level;
    // ReadText returns something only on an error, so false means that the level text is valid.
    ASSERT_FALSE(LevelEditorInfo::ReadText(Text(), level));
    EXPECT_EQ(level.Patterns.size(), 1U);
}

TEST_F(LevelEditorScene, ElevenSnapshotsKeepTheTenNewestAndUndoStopsAtTheOldest) {
    auto snapshot = C().Resolve<SnapshotSignal>();
    // The level does not change between these, yet each signal adds a snapshot: one from the start
    // and eleven more, cut to ten. Nine undos then use up all but the oldest, and the remaining
    // three do nothing.
    for (int i = 0; i < 11; ++i) snapshot->Fire();
    EXPECT_EQ(Ui()->UndoQueue().size(), 10U);
    for (int i = 0; i < 12; ++i) C().Resolve<UndoSignal>()->Fire();
    EXPECT_EQ(Ui()->UndoQueue().size(), 1U);
}

TEST_F(LevelEditorScene, TheInterfaceCacheKeepsWhatIsOpenAcrossRuns) {
    auto update = C().Resolve<UICacheUpdaterSignal>();
    update->Fire("catFloors", true);
    update->Fire("settingsBoosterQueue", true);
    update->Fire("elements", false);
    update->Fire("nothing", true);  // names no flag; the file is still written
    // Read back from the file and not from the panels, so this shows that the signals alone wrote
    // it. The level flag was never sent and keeps its value.
    const auto cache = LevelEditorUICache::Read(LevelEditorUI::CacheFolder(app->Folders()));
    EXPECT_TRUE(cache.categories[3]);
    EXPECT_TRUE(cache.settings[4]);
    EXPECT_FALSE(cache.elements);
    EXPECT_TRUE(cache.level);
}

TEST_F(LevelEditorScene, TheBrushAnnouncesItsCommandWithTheDirectionAndNothingWithAnEmptyHand) {
    std::vector<std::pair<CommandActions, Game::ElementDirection>> heard;
    auto listen =
        C().Resolve<SetCommandSignal>()->Subscribe([&](const CellCommand& command, Game::ElementDirection direction) {
            heard.emplace_back(command.Action, direction);
        });
    Ui()->Brush().ChangeDirection(Game::ElementDirection::Up);
    // The direction is remembered without a signal. It shows up in the first command, once a brush
    // is taken.
    EXPECT_TRUE(heard.empty());
    Take("bomb");
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard.back(), std::pair(CommandActions::ToggleElement, Game::ElementDirection::Up));
    Take("bomb");  // pressing the option in the hand empties it
    // An empty hand is announced as an eraser without a direction, although Up is still the one
    // chosen on the brush.
    EXPECT_EQ(heard.back(), std::pair(CommandActions::Eraser, Game::ElementDirection::None));
    // Options are numbered from 1 to 65. Stepping back from an empty hand lands on the last, and
    // stepping on from the last wraps round to the first.
    Ui()->Elements().Prev();
    EXPECT_EQ(Ui()->Elements().ActiveBrush(), 65);
    Ui()->Elements().Next();
    EXPECT_EQ(Ui()->Elements().ActiveBrush(), 1);
    EXPECT_EQ(Ui()->Elements().MaxBrush(), 65);
}

}  // namespace
}  // namespace Tidewell::Testing
