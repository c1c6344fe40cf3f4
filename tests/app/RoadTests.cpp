#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings/ApplicationSettings.h"
#include "online/IRealTime.h"
#include "tests/app/RoadFixture.h"

namespace Tidewell {
namespace {

const std::string HeroHealth = "/UI/InfoPanelView/Hero/Health";
const std::string MenuButton = "/UI/MenuView/MainButton";
const std::string MenuExit = "/UI/MenuView/Content/ExitButton";
const std::string Complete = "/UI/WindowsManager/CompleteLevelWindow";
const std::string CompleteContinue = Complete + "/Content/SubmitButton";
const std::string Exit = "/UI/WindowsManager/ExitLevelWindow";
const std::string ExitLeave = Exit + "/Content/Buttons/ExitButton";

const Render::Color32 Green{76, 175, 80, 255};
const Render::Color32 Red{219, 83, 77, 255};

using Strings = std::vector<std::string>;

class Road : public Testing::RoadFixture {
protected:
    // The level's heads-up display is drawn: the hero's full health bar is green.
    void ExpectTheLevelDrawn(const Render::Image& frame) {
        EXPECT_EQ(road->ActiveWindow(), nullptr);
        const auto [x, y] = PixelOf(HeroHealth);
        const Render::Color32 bar = frame.PixelAt(x - 100, y);
        EXPECT_GT(bar.g, 150);
        EXPECT_LT(bar.r, 120);
    }
    // The window is on top, its button drawn in its colour over a dimmed level.
    void ExpectTheWindowDrawn(const Render::Image& frame, const Render::Image& level, const std::string& button,
                              Render::Color32 colour) {
        const auto [x, y] = PixelOf(button);
        const Render::Color32 drawn = frame.PixelAt(x, y - 35);  // above its label
        EXPECT_LT(Distance(drawn, colour), 40)
            << button << ": " << int(drawn.r) << "," << int(drawn.g) << "," << int(drawn.b);
        // The backdrop darkens the level below the window.
        EXPECT_LT(Brightness(frame.PixelAt(360, 1250)) + 30, Brightness(level.PixelAt(360, 1250)));
    }
    // The lobby is alone on screen: no window of the level is left, nor its display.
    void ExpectTheLobby(const Render::Image& frame, const Render::Image& window, const std::string& button) {
        EXPECT_FALSE(road->Loaded("Game"));
        EXPECT_EQ(road->Runtime().Scenes().LoadedSceneCount(), 1);
        EXPECT_FALSE(road->PointOf(button)) << "the window's button is gone";
        EXPECT_GT(Distance(frame.PixelAt(360, 890), window.PixelAt(360, 890)), 60);
    }
};

// A new player online gets level 1 at once, wins it as the hero fights on its own, and is sent to the lobby on
// level 2; the program started again takes the saved profile straight to the lobby.
TEST_F(Road, ANewPlayerWinsLevelOneAndComesToTheLobbyOnLevelTwo) {
    Engine::LogCapture log(Engine::LogLevel::Info);
    StartAsNewPlayer();
    road->App().GetDevice().ForceReachability(Engine::Reachability::ReachableViaLocalArea);
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    EXPECT_EQ(road->Appeared(), (Strings{"Preloading", "Game"}));
    EXPECT_EQ(road->Profile().Level, 1);
    road->Run(1);  // the level starts half a second after its appearance
    const Render::Image level = SaveStep("1-level");
    ExpectTheLevelDrawn(level);

    const double start = road->Runtime().GetClock().RealtimeSinceStartup();
    ASSERT_TRUE(road->RunUntilWindow("CompleteLevelWindow", LevelSeconds));
    RecordProperty("level_seconds", static_cast<int>(road->Runtime().GetClock().RealtimeSinceStartup() - start));
    EXPECT_EQ(road->Profile().Level, 2);
    const Render::Image complete = SaveStep("2-complete-level-window");
    ExpectTheWindowDrawn(complete, level, CompleteContinue, Green);

    ASSERT_TRUE(road->Press(CompleteContinue));
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    EXPECT_EQ(road->Appeared(), (Strings{"Preloading", "Game", "Lobby"}));
    EXPECT_EQ(road->Profile().Level, 2);
    ExpectTheLobby(SaveStep("3-lobby"), complete, CompleteContinue);
    // What a run outside the tests watches for: each scene's appearance, once.
    EXPECT_EQ(log.Count("Scene Game appeared"), 1);
    EXPECT_EQ(log.Count("Scene Lobby appeared"), 1);

    Restart();
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    EXPECT_EQ(road->Appeared(), (Strings{"Preloading", "Lobby"}));
    EXPECT_EQ(road->Profile().Level, 2);
}

// Past the unlimited lives a new profile starts with, level 1 costs a life; leaving it by the menu before the
// first star loses it, and the lobby comes with that life gone and the player still on level 1.
TEST_F(Road, LeavingLevelOneBeforeItsFirstStarLosesALife) {
    StartAsNewPlayer();
    road->App().GetDevice().ForceReachability(Engine::Reachability::ReachableViaLocalArea);
    const int unlimited = road->Project().Resolve<ApplicationSettings>()->InitialInfinityLivesTime;
    road->Project().Resolve<IRealTime>()->SetOffset(unlimited + 60);
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    ASSERT_EQ(road->Profile().InfinityLivesTime(), 0);
    const float lives = road->Profile().Health();
    road->Run(1);
    EXPECT_FLOAT_EQ(road->Profile().Health(), lives - 1) << "the start takes a life";
    const Render::Image level = SaveStep("1-level");
    ExpectTheLevelDrawn(level);

    ASSERT_TRUE(road->Press(MenuButton));
    road->Run(0.5);
    ASSERT_TRUE(road->Press(MenuExit));
    ASSERT_TRUE(road->RunUntilWindow("ExitLevelWindow", SceneSeconds));
    const Render::Image exit = SaveStep("2-exit-level-window");
    ExpectTheWindowDrawn(exit, level, ExitLeave, Red);

    ASSERT_TRUE(road->Press(ExitLeave));
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    EXPECT_EQ(road->Appeared(), (Strings{"Preloading", "Game", "Lobby"}));
    EXPECT_NEAR(road->Profile().Health(), lives - 1, 0.01) << "a life refills over half an hour";
    EXPECT_EQ(road->Profile().Level, 1);
    ExpectTheLobby(SaveStep("3-lobby"), exit, ExitLeave);
}

}  // namespace
}  // namespace Tidewell
