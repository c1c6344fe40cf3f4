#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/StartGameOptions.h"
#include "core/Random/GameplayRandom.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Time/IRealTime.h"
#include "game_ui/LaunchLevelWindow.h"
#include "lobby/Map/LevelView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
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

const std::string Chips = "/UI/MovesPanelView/RegionMap/LocationsScroll/Viewport/Content/Location0/Level";
const std::string PlayButton = "/UI/MovesPanelView/RegionMap/PlayButtonView";
const std::string Launch = "/UI/WindowsManager/LaunchLevelWindow";
const std::string LaunchStart = Launch + "/Body/StartButton";
const std::string LivesPercent = "/UI/HealthPanelView/Percent";
const std::string LivesAdd = "/UI/HealthPanelView/AddButton";

const Render::Color32 Green{76, 175, 80, 255};
const Render::Color32 Red{219, 83, 77, 255};

using Strings = std::vector<std::string>;

std::string Chip(int level) { return Chips + std::to_string(level); }
std::string Marker(int level) { return Chip(level) + "/PlayerIcon"; }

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
    Engine::Node& Find(const std::string& path) {
        Engine::Node* node = road->Runtime().Scenes().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
    // Screen pixels between the centres of two elements.
    float Apart(const std::string& a, const std::string& b) {
        const auto [ax, ay] = PixelOf(a);
        const auto [bx, by] = PixelOf(b);
        return std::hypot(static_cast<float>(ax - bx), static_cast<float>(ay - by));
    }
    // The marker stands above the chip of `level`, nearer to it than to any neighbour's.
    void ExpectTheMarkerOn(int level, int other) {
        EXPECT_TRUE(Find(Marker(level)).ActiveInHierarchy());
        EXPECT_LT(Apart(Marker(level), Chip(level)), 110) << "on chip " << level;
        EXPECT_GT(Apart(Marker(level), Chip(other)), 150) << "off chip " << other;
    }
    // The launch window of `level` is on top of the map with its start button drawn.
    void ExpectTheLaunchWindow(const Render::Image& frame, const Render::Image& map, int level) {
        auto* window = road->ActiveWindow();
        ASSERT_NE(window, nullptr);
        auto options = window->OptionsAs<Game::LaunchLevelWindowOptions>();
        ASSERT_NE(options, nullptr);
        ASSERT_NE(options->LevelData, nullptr);
        EXPECT_EQ(options->LevelData->Id, level) << "the fetched level";
        EXPECT_EQ(Find(Launch + "/Body/Header/Title").GetComponent<UI::Label>()->Text(),
                  "Level " + std::to_string(level));
        const auto [x, y] = PixelOf(LaunchStart);
        const Render::Color32 start = frame.PixelAt(x, y - 40);  // above its label
        EXPECT_LT(Distance(start, Green), 40) << int(start.r) << "," << int(start.g) << "," << int(start.b);
        // The backdrop darkens the map's top, outside the window.
        EXPECT_LT(Brightness(frame.PixelAt(360, 200)) + 30, Brightness(map.PixelAt(360, 200)));
    }
    // The game scene runs `level`: its options and its level record say so, the heads-up display is drawn.
    void ExpectTheGameOn(int level) {
        Inject::Container* game = road->SceneContainer("Game");
        ASSERT_NE(game, nullptr);
        auto options = game->TryResolve<Game::StartGameOptions>();
        ASSERT_NE(options, nullptr);
        ASSERT_NE(options->LevelData, nullptr);
        EXPECT_EQ(options->LevelData->Id, level);
        ASSERT_NE(game->Resolve<Game::Game>()->LevelData, nullptr);
        EXPECT_EQ(game->Resolve<Game::Game>()->LevelData->Id, level);
    }
};

// A new player online gets level 1 at once, wins it as the hero fights on its own, and is sent to the lobby on
// level 2, where the marker flies on and the play button starts level 2; the program started again without a
// network takes the saved profile straight to the map.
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
    const Render::Image lobby = SaveStep("3-lobby");
    ExpectTheLobby(lobby, complete, CompleteContinue);
    // What a run outside the tests watches for: each scene's appearance, once.
    EXPECT_EQ(log.Count("Scene Game appeared"), 1);
    EXPECT_EQ(log.Count("Scene Lobby appeared"), 1);

    // The marker waits on level 1's chip, then flies to level 2's: 2 s, a 0.35 s delay and 0.5 s of flight.
    const auto [fromX, fromY] = PixelOf(Marker(2));
    EXPECT_LT(Apart(Marker(2), Chip(1)), 110) << "the marker starts on chip 1";
    road->Run(2 + 0.35 + 0.5 + 0.2);
    const Render::Image moved = SaveStep("4-marker-on-level-2");
    EXPECT_EQ(road->ActiveWindow(), nullptr) << "no window covers the map";
    ExpectTheMarkerOn(2, 1);
    const auto [toX, toY] = PixelOf(Marker(2));
    EXPECT_LT(Distance(moved.PixelAt(toX, toY), lobby.PixelAt(fromX, fromY)), 40) << "the marker is drawn there";
    EXPECT_GT(Distance(moved.PixelAt(fromX, fromY), lobby.PixelAt(fromX, fromY)), 60) << "and left chip 1";
    // Level 1 shows completed, with the stars it was won with.
    Engine::Node& done = Find(Chip(1));
    EXPECT_EQ(done.GetComponent<UI::Image>()->SpriteSetting().Name(), "Completed");
    const int stars = road->Profile().CompletedLevels[1];
    EXPECT_GE(stars, 1);
    for (int star = 1; star <= 3; ++star)
        EXPECT_EQ(done.Find("Stars/Star" + std::to_string(star))->ActiveInHierarchy(), star <= stars) << star;

    ASSERT_TRUE(road->Press(PlayButton));
    ASSERT_TRUE(road->RunUntilWindow("LaunchLevelWindow", SceneSeconds));
    ExpectTheLaunchWindow(SaveStep("5-launch-level-window"), moved, 2);

    ASSERT_TRUE(road->Press(LaunchStart));
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    EXPECT_EQ(road->Appeared(), (Strings{"Preloading", "Game", "Lobby", "Game"}));
    ExpectTheGameOn(2);
    road->Run(10);  // into the first wave
    EXPECT_GE(road->SceneContainer("Game")->Resolve<Game::Game>()->CurrentWaweNumber, 1);
    ExpectTheLevelDrawn(SaveStep("6-level-2"));

    // Started again without a network, the saved profile goes straight to the map, the marker on level 2.
    // Offline nothing is waited for: the lobby loads before the preloading scene was ever alone to appear.
    Engine::LogCapture offlineLog(Engine::LogLevel::Info);
    Restart(Engine::Reachability::NotReachable);
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    EXPECT_EQ(offlineLog.Count("Scene Preloading appeared"), 0);
    EXPECT_EQ(road->Appeared(), (Strings{"Lobby"}));
    EXPECT_EQ(road->Profile().Level, 2);
    road->Run(1);
    const Render::Image offline = SaveStep("7-offline-lobby");
    EXPECT_EQ(road->ActiveWindow(), nullptr) << "no window covers the map";
    ExpectTheMarkerOn(2, 1);
    const auto [x, y] = PixelOf(Marker(2));
    EXPECT_LT(Distance(offline.PixelAt(x, y), moved.PixelAt(toX, toY)), 40) << "the marker is drawn";
}

// Past the unlimited lives a new profile starts with, level 1 costs a life; leaving it by the menu before the
// first star loses it, and the lobby comes with that life gone (the lives panel says so) and the player still on
// level 1, whose chip starts the level again for another life.
TEST_F(Road, LeavingLevelOneBeforeItsFirstStarLosesALife) {
    StartAsNewPlayer();
    road->App().GetDevice().ForceReachability(Engine::Reachability::ReachableViaLocalArea);
    const int unlimited = road->Project().Resolve<ApplicationSettings>()->InitialInfinityLivesTime;
    road->Project().Resolve<IRealTime>()->SetOffset(unlimited + 60);
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    ASSERT_EQ(road->Profile().InfinityLivesTime(), 0);
    const float lives = road->Profile().Health();
    road->Run(1);
    EXPECT_NEAR(road->Profile().Health(), lives - 1, 0.01)
        << "the start takes a life (the wall clock refills a little)";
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
    const Render::Image lobby = SaveStep("3-lobby");
    ExpectTheLobby(lobby, exit, ExitLeave);
    // After its first tick the lives panel shows the share of lives left, and its refill button.
    road->Run(1.5);
    const Render::Image panel = SaveStep("4-lobby-lives");
    const long percent = std::lround(road->Profile().Health() / road->Profile().MaxHealth() * 100);
    EXPECT_LT(percent, 100);
    EXPECT_EQ(Find(LivesPercent).GetComponent<UI::Label>()->Text(), std::to_string(percent) + "%");
    EXPECT_TRUE(Find(LivesAdd).ActiveInHierarchy());
    const auto [addX, addY] = PixelOf(LivesAdd);
    EXPECT_LT(Distance(panel.PixelAt(addX, addY - 25), Green), 40) << "the refill button is drawn";
    ExpectTheMarkerOn(1, 2);

    // The player's chip starts level 1 again.
    ASSERT_TRUE(road->Press(Chip(1)));
    ASSERT_TRUE(road->RunUntilWindow("LaunchLevelWindow", SceneSeconds));
    ExpectTheLaunchWindow(SaveStep("5-launch-level-window"), panel, 1);

    ASSERT_TRUE(road->Press(LaunchStart));
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    EXPECT_EQ(road->Appeared(), (Strings{"Preloading", "Game", "Lobby", "Game"}));
    ExpectTheGameOn(1);
    road->Run(1);
    EXPECT_NEAR(road->Profile().Health(), lives - 2, 0.01) << "the restart takes another life";
    ExpectTheLevelDrawn(SaveStep("6-level-1-again"));
}

// The coins a battle pays are the player's at once, saved with the level's result; the player who leaves the
// level by its menu before that sees them in the lobby, and closing the window keeps them.
TEST_F(Road, CoinsOfABattleLeftByItsMenuAreKeptWhenTheWindowIsClosed) {
    StartAsNewPlayer();
    road->App().GetDevice().ForceReachability(Engine::Reachability::ReachableViaLocalArea);
    road->Project().Resolve<GameplayRandom>()->SetSeed(7);  // a kill pays before the first star
    ASSERT_TRUE(road->RunUntilAppeared("Game", SceneSeconds));
    road->Profile().Onboarded = true;  // a player who knows the lobby: its first appearance saves nothing then
    const int coins = road->Profile().HardCurrency();
    ASSERT_TRUE(road->RunUntil([&] { return road->Profile().HardCurrency() > coins; }, LevelSeconds));
    const Game::Game& game = *road->SceneContainer("Game")->Resolve<Game::Game>();
    ASSERT_LT(game.CurrentWaweNumber, game.LevelData->Data.WawesForOneStar) << "paid before the first star";
    const int won = road->Profile().HardCurrency();

    ASSERT_TRUE(road->Press(MenuButton));
    road->Run(0.5);
    ASSERT_TRUE(road->Press(MenuExit));
    ASSERT_TRUE(road->RunUntilWindow("ExitLevelWindow", SceneSeconds));
    ASSERT_TRUE(road->Press(ExitLeave));
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    EXPECT_EQ(road->Profile().HardCurrency(), won);

    SDL_Event close{};
    close.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    road->Runtime().Step();
    ASSERT_TRUE(road->Runtime().QuitRequested());
    Restart(Engine::Reachability::NotReachable);
    ASSERT_TRUE(road->RunUntilAppeared("Lobby", SceneSeconds));
    EXPECT_EQ(road->Profile().HardCurrency(), won);
}

}  // namespace
}  // namespace Tidewell
