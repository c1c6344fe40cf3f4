// The game scene's developer panel in the real game scene: the generator strip and fast-access column, win
// and lose, the level count, the previous level that does not exist, the bot's seam and the windows tab.
#include <gtest/gtest.h>

#include <string>

#include "board/GameSignals.h"
#include "devtools/Panels/GameDevTool.h"
#include "platform/engine/SceneManager.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/level/GameSceneFixture.h"

namespace Tidewell::Testing {
namespace {

// Drives the developer panel of a running game scene, by clicking controls by their labels or
// calling the panel directly, then checks the windows, statistics, game record and signals that
// result. A test calls StartLevel first: it builds the scene and hooks two recorders to the
// scene's signals, and Panel looks its node up in the live scenes. The recorders write to fixture
// members that the tests read back.
class GameDevToolTest : public GameSceneFixture {
protected:
    void SetUp() override {
        target = Render::RenderTarget::Offscreen;
        GameSceneFixture::SetUp();
        player->CheatPanel = true;
    }
    void TearDown() override {
        // Both handlers capture this, so they are dropped before the base fixture takes the scene
        // down.
        switches.Disconnect();
        bots.Disconnect();
        GameSceneFixture::TearDown();
    }
    void StartLevel(int id) {
        // The start and win counts live outside the fixture. Cleared here, they let a test expect
        // exact texts such as "1/0".
        Game::Game::LevelStartStats.clear();
        Game::Game::LevelWinStats.clear();
        Start(OptionsFor(MakeLevel(id)));
        // Subscribed after Start, because the signals are resolved from the scene's own container.
        switches = Scene().Resolve<Game::SwitchToGameSignal>()->Subscribe(
            [this](const Game::StartGameOptions&) { ++switchCount; });
        bots = Scene().Resolve<Game::ActivateBotSignal>()->Subscribe(
            [this](Game::BotMode mode) { botModes.push_back(mode); });
    }
    DevTools::GameDevTool& Panel() {
        Engine::Node* node = app->GetRuntime().Scenes().Find("/UI/DevTool");
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<DevTools::GameDevTool>();
    }

    Engine::Connection switches, bots;
    int switchCount = 0;
    std::vector<Game::BotMode> botModes;
};

TEST_F(GameDevToolTest, GeneratorStripShowsWhileOverlaysAreHidden) {
    StartLevel(3);
    ASSERT_TRUE(Panel().Available());
    EXPECT_FALSE(Panel().CheatPanelsActive());
    EXPECT_TRUE(WindowShown("##generator"));
    EXPECT_FALSE(WindowShown("##fast"));
    Shot(*app, "game-closed.png");
    ASSERT_TRUE(ClickControl(*app, "CP"));
    EXPECT_TRUE(WindowShown("##fast"));
    // One start and no win; after the WIN button the same level reads "1/1".
    EXPECT_EQ(Panel().GetLevelStats(), "1/0");
    Shot(*app, "game-overlays.png");
}

TEST_F(GameDevToolTest, FastButtonsWinAndStepLevels) {
    StartLevel(1);
    ASSERT_TRUE(ClickControl(*app, "CP"));
    // Level 1 has no previous level: nothing happens.
    ASSERT_TRUE(ClickControl(*app, "LVL-"));
    // A second of running gives an unwanted level switch time to show before the count is checked.
    Run(1.0);
    EXPECT_EQ(switchCount, 0);
    ASSERT_TRUE(ClickControl(*app, "BOT"));
    ASSERT_TRUE(ClickControl(*app, "GNTST"));
    EXPECT_EQ(botModes, (std::vector<Game::BotMode>{Game::BotMode::Single, Game::BotMode::Generator}));
    ASSERT_TRUE(ClickControl(*app, "WIN"));
    Run(1.0);
    EXPECT_EQ(completedCount, 1);
    EXPECT_EQ(Panel().GetLevelStats(), "1/1");
}

TEST_F(GameDevToolTest, NextLevelOnANewLevelAddsItsPlayedPatterns) {
    StartLevel(1);
    // Erased first, so the check below passes only if LoadNextLevel puts pattern 2 back.
    player->PlayedPatterns.erase(2);
    Panel().LoadNextLevel();
    Run(2.0);
    EXPECT_TRUE(player->PlayedPatterns.contains(2));
    EXPECT_EQ(switchCount, 1);
}

TEST_F(GameDevToolTest, TabsAndWindowsOverTheGameScene) {
    StartLevel(2);
    ASSERT_TRUE(ClickControl(*app, "CP"));
    ASSERT_TRUE(ClickControl(*app, "CHEAT"));
    EXPECT_EQ(Panel().CurrentTabIndex(), 4);  // "Игра" first in the game scene
    for (int tab = 0; tab < 8; ++tab) {
        Panel().SetCurrentTabIndex(tab);
        // The tab is set from outside a frame, so frames must run before the shot can show it.
        app->GetRuntime().RunFrames(2);
        Shot(*app, "game-tab" + std::to_string(tab) + ".png");
    }
    Panel().SetCurrentTabIndex(5);
    app->GetRuntime().RunFrames(2);
    // Emptied so that back() can only be a window opened by the click.
    windows.clear();
    ASSERT_TRUE(ClickControl(*app, "Окно победы"));
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back().type, "CompleteLevelWindow");
    EXPECT_FALSE(Panel().MainPanelActive());
    Run(1.5);
    Shot(*app, "game-window-complete.png");
    EXPECT_FALSE(Panel().OpenWindow(0));  // the win popup is not built yet
}

TEST_F(GameDevToolTest, LoseZeroesTheMovesAndAsksForAnIteration) {
    StartLevel(2);
    // Moves, the request flag and the local start at values other than the expected ones, so a
    // LoseLevel that did nothing would fail each check.
    GameRecord().Moves = 7;
    GameRecord().MainIterationRequested = false;
    int moves = -1;
    auto update = Scene().Resolve<Game::MovesUpdateSignal>()->Subscribe([&](int value) { moves = value; });
    Panel().LoseLevel();
    EXPECT_EQ(GameRecord().Moves, 0);
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(GameRecord().MainIterationRequested);
}

}  // namespace
}  // namespace Tidewell::Testing
