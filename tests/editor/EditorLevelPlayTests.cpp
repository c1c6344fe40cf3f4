// A level made in the editor, saved, read back from its file and played by the bot in the real game scene:
// it reaches a result, goes back to the editor, and leaves the profile, the live events and the analytics
// as they were.
#include <gtest/gtest.h>

#include <string>

#include "board/BotMode.h"
#include "board/GameSignals.h"
#include "core/Levels/LevelDataJsonConverter.h"
#include "editor/EditorSignals.h"
#include "editor/LevelEditorFiles.h"
#include "editor/LevelEditorUI.h"
#include "editor/Scene/LevelEditorScene.h"
#include "events/IEventsManager.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/json/Json.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Tidewell::LevelEditor;

// Builds a small level through the editor's own interface, saves it to a file and plays it in the
// game scene, by the bot or from the editor's play command. MakeLevel does the editing and saving
// for both tests. One test reads the file back, takes baselines of the profile, saves, reports and
// events, and compares them after the bot's result; the other follows the editor's state through
// play and back. Ui must be looked up again after a scene change, as the editor's objects go with
// their scene.
class EditorLevelPlay : public GameSceneFixture {
protected:
    // The constructor runs before SetUp, so the base fixture already finds the offscreen target
    // when it starts the program.
    EditorLevelPlay() { target = Render::RenderTarget::Offscreen; }

    // Gives null when the editor scene, its root node or the component is not there. The pointer
    // is good only while that scene stays loaded.
    LevelEditorUI* Ui() {
        Engine::Scene* editor = app->GetRuntime().Scenes().GetScene(LevelEditor::LevelEditorScene::Name);
        Engine::Node* node = editor != nullptr ? editor->FindRoot("LevelEditorUI") : nullptr;
        return node != nullptr ? node->GetComponent<LevelEditorUI>() : nullptr;
    }
    // Presses the first element with this icon, which makes it the one that later run commands
    // place. The return ends both loops, so FAIL is reached only when no category has the icon.
    void Take(const std::string& icon) {
        for (const auto& category : Ui()->Elements().Categories())
            for (const auto& option : category.Elements)
                if (option.Icon == icon) return Ui()->Elements().Press(option);
        FAIL() << icon;
    }

    // A 7 by 7 board: a row of emitters, an empty row, four rows of three colours with gaps, no bottom row, and a
    // goal of three red chips; saved by the editor.
    fs::path MakeLevel(bool unload = true) {
        app->Project().LoadScene(LevelEditor::LevelEditorScene::Name);
        app->GetRuntime().RunFrames(2);
        EXPECT_NE(Ui(), nullptr);
        auto& c = ContainerOf(*app, LevelEditor::LevelEditorScene::Name);
        auto& bar = Ui()->FieldBar();
        // The sizes are typed as text, as a user would, and take effect with UpdateFieldSize. This
        // must come before the placing, since the cell numbers below count on rows of 7.
        LevelEditorFloatField::_fieldWidthValue = "7";
        LevelEditorFloatField::_fieldHeightValue = "7";
        bar.UpdateFieldSize();
        auto run = c.Resolve<RunCommandSignal>();
        Take("emitter");
        // A cell's number is y * 7 + x, so 0 to 6 is the top row and 42 to 48, used next, the
        // bottom one.
        for (int x = 0; x < 7; ++x) run->Fire(x, "left");
        // No cells in the bottom row, as the shipped board level has: a piece would fall off the board there.
        for (int x = 0; x < 7; ++x) run->Fire(6 * 7 + x, "middle");
        static constexpr const char* Chips[] = {"chipGreen", "chipBlue", "chipRed"};
        for (int colour = 0; colour < 3; ++colour) {
            Take(Chips[colour]);
            // The colour is (x + 2 * y) % 3, and rows 2 and 3 leave a gap where (x + y) % 4 is 3.
            // At y = 2, x = 0 gives 4 % 3 = 1, a blue chip, while x = 1 gives 3 % 4 = 3 and stays
            // empty. Rows 4 and 5 have no gaps.
            for (int y = 2; y < 6; ++y)
                for (int x = 0; x < 7; ++x)
                    if ((y >= 4 || (x + y) % 4 != 3) && (x + 2 * y) % 3 == colour) run->Fire(y * 7 + x, "left");
        }
        LevelEditorPanelLevel::Generator = {0, 1, 1, 0, 1, 0, 0};
        auto& goals = Ui()->PanelLevel().Tasks();
        goals[13].Status = true;  // red chips
        goals[13].Data.Data.Amount = 3;
        const fs::path file = data.Path() / "made" / "21.json.gzx";
        // The save opens the dialog, the path is entered, and only Confirm completes it. The name
        // matters: the editor later shows "21" as the level's number.
        Ui()->Actions().SaveLevelAs();
        Ui()->Actions().Dialog().Path() = file.string();
        Ui()->Actions().Dialog().Confirm();
        EXPECT_TRUE(Ui()->Actions().ValidateLevel()) << Ui()->Actions().ValidationMessage().value_or("");
        // With the editor unloaded here, finding it loaded at the end of the bot's test proves
        // that the game switched back to it.
        if (unload) {
            app->GetRuntime().Scenes().UnloadScene(LevelEditor::LevelEditorScene::Name);
            app->GetRuntime().RunFrames(2);
        }
        return file;
    }
};

TEST_F(EditorLevelPlay, ALevelSavedByTheEditorIsPlayedToAResultAndWritesNothing) {
    const fs::path file = MakeLevel();
    // Read from disk and not taken from the editor's memory, so the saved format is tested as
    // well.
    auto text = LevelEditorFiles::LoadAnySourceTextContent(file);
    ASSERT_TRUE(text);
    auto level = std::make_shared<Game::Level>();
    ASSERT_TRUE(Json::Read(*text, level->Data, Game::LevelDataJsonConverter::Settings));
    // The same id the editor gives a level it plays itself, as the next test checks.
    level->Id = LevelEditorUI::PlayedLevelId;
    auto options = std::make_shared<Game::StartGameOptions>();
    options->LevelData = level;
    options->LevelType = Game::LevelType::Editor;
    options->BotMode = Game::BotMode::Single;

    const int health = player->Health();
    const int levelBefore = player->Level;
    const auto completed = player->CompletedLevels;
    const std::string profile = Engine::Files::ReadText(data.Path() / "profile.json").ValueOr("");
    // Making the level is not what is measured here, so earlier saves are dropped from the count.
    saveCount = 0;
    auto project = app->Project().GetContainer();
    // Either service may be missing from the container; it then counts as no reports.
    auto analytics = project->TryResolve<TWSAnalytics::TWSAnalyticsEvents>();
    auto tallybird = project->TryResolve<Tallybird::TallybirdEvents>();
    // Rows being sent are counted with those waiting, so a row that moves from the queue into
    // sending does not change the sum.
    const auto queued = [&] {
        return (analytics ? analytics->QueuedRows().size() + analytics->InFlightCount() : 0) +
               (tallybird ? tallybird->QueuedRows().size() + tallybird->InFlightCount() : 0);
    };
    const std::size_t reportsBefore = queued();
    int eventChanges = 0;
    auto events = project->Resolve<Events::IEventsManager>();
    auto changes = events->EventStateChanged.Add([&](const std::shared_ptr<Events::IGameEvent>&) { ++eventChanges; });
    // A draw of colours in which the bot collects its three red chips in a few launches.
    SeedGameplay(1);
    // Entered only once the baselines, the event handler and the seed are in place, so whatever
    // the start of the level itself causes is counted too.
    Enter(options);
    std::vector<int> back;
    auto heard =
        Scene().Resolve<Game::SwitchToEditorSignal>()->Subscribe([&](int pattern) { back.push_back(pattern); });
    // Ends at the first switch signal, or after 6000 frames if the bot never gets a result.
    for (int frame = 0; frame < 6000 && back.empty(); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_EQ(back.size(), 1U) << "no result after the frames given";
    EXPECT_EQ(back.front(), 0);
    ASSERT_TRUE(GameRecord().LevelResult);
    EXPECT_EQ(completedCount + loseCount, 0) << "the level's own result commands stay out of it";
    EXPECT_EQ(saveCount, 0);
    EXPECT_EQ(queued(), reportsBefore) << "no analytics report";
    EXPECT_EQ(eventChanges, 0) << "no live event hears of it";
    EXPECT_EQ(player->Health(), health);
    EXPECT_EQ(player->Level, levelBefore);
    EXPECT_EQ(player->CompletedLevels, completed);
    EXPECT_EQ(Engine::Files::ReadText(data.Path() / "profile.json").ValueOr(""), profile);
    // The handler writes to a local of this test and hangs on the game scene's signal, so it is
    // dropped before that scene goes.
    heard.Disconnect();
    // And the switch goes back to the editor.
    for (int frame = 0; frame < 300 && !Loaded(LevelEditor::LevelEditorScene::Name); ++frame)
        app->GetRuntime().RunFrames(1);
    EXPECT_TRUE(Loaded(LevelEditor::LevelEditorScene::Name));
}

TEST_F(EditorLevelPlay, PlayingFromTheEditorComesBackToTheSameLevelAndFile) {
    const fs::path file = MakeLevel(false);
    // One step is added before the level's text is taken, so the trip there and back has a
    // tutorial to carry.
    Ui()->Tutorial().AddStep();
    // Pinned to the same value here and after the return, so that a time read from the clock
    // cannot make the two texts differ.
    Ui()->Info().Clock = [] { return 1700000000; };
    const std::string edited = Ui()->Info().GetLevelData();
    Ui()->Actions().PlayLevel();
    for (int frame = 0; frame < 300 && !Loaded("Game"); ++frame) app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(Loaded("Game"));
    EXPECT_FALSE(Loaded(LevelEditor::LevelEditorScene::Name));
    EXPECT_EQ(GameRecord().LevelType, Game::LevelType::Editor);
    ASSERT_TRUE(GameRecord().LevelData);
    EXPECT_EQ(GameRecord().LevelData->Id, LevelEditorUI::PlayedLevelId);
    EXPECT_EQ(GameRecord().LevelData->Tutorials.size(), 1U);  // the steps play with the level
    app->GetRuntime().RunFor(1.0);
    // Ends the level without a bot. A loss of an editor level must lead back to the editor, not to
    // the lobby.
    Fire<Game::LoseLevelSignal>();
    for (int frame = 0; frame < 300 && !Loaded(LevelEditor::LevelEditorScene::Name); ++frame)
        app->GetRuntime().RunFrames(1);
    ASSERT_TRUE(Loaded(LevelEditor::LevelEditorScene::Name));
    app->GetRuntime().RunFrames(2);
    // The editor was unloaded during play, so this is a new interface; its clock has to be pinned
    // again before the texts are compared.
    ASSERT_NE(Ui(), nullptr);
    Ui()->Info().Clock = [] { return 1700000000; };
    EXPECT_EQ(Ui()->Info().GetLevelData(), edited);
    EXPECT_EQ(Ui()->Actions().LevelPath(), file.string());
    EXPECT_EQ(Ui()->Actions().LevelNumber(), "21");
    EXPECT_EQ(Ui()->Tutorial().TutorialData.size(), 1U);
    // The preference under LevelDataKey must not outlast the trip, and the whole round must not
    // have saved the profile.
    EXPECT_FALSE(app->Preferences().HasKey(LevelEditorUI::LevelDataKey));
    EXPECT_EQ(saveCount, 0);
}

}  // namespace
}  // namespace Tidewell::Testing
