/*
 * Plays a lucky camera event through the real lobby and game scenes: opening its window starts it,
 * won levels raise its stage up to 3, and a loss drops it to 0. The fixture writes a manifest with
 * one event, boots the lobby and records the signals fired there; PlayFromTheWindow carries one
 * round from the camera's window through the level and back. Enter must run first, as it sets the
 * manager and the subscriptions that the other helpers use. The last fixture draws offscreen and
 * keeps screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "commerce/Rewards/RewardWindowOptions.h"
#include "core/Views/ViewState.h"
#include "core/Windows/WindowSignals.h"
#include "events/IEventsManager.h"
#include "events/LuckyCameraEvent.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Views/LuckyCamera/LuckyCameraButtonView.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/render/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/events/EventsFixture.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

// Must equal the Id in the manifest below, since Stored builds the preferences key from it.
constexpr int CameraId = 501;
constexpr const char* Manifest = R"({"Events": [{"Id": 501, "Type": "first_time",
    "StartTime": "2000-01-01T00:00:00Z", "FinishTime": "2038-01-01T00:00:00Z"}]})";
constexpr const char* Placed = "/UI/RightStackButtonsView/Slot0/LuckyCameraButtonView";
constexpr const char* Window = "/UI/WindowsManager/LuckyCameraWindow";
constexpr const char* Launch = "/UI/WindowsManager/LaunchLevelWindow";

// The real lobby of a returning player with one lucky camera in its manifest (the copy kept from the last
// fetch), built by the game's own events manager; levels are played in the real game scene.
class LuckyCameraButton : public LobbyFixture {
protected:
    // Writes the manifest before Start so that the booting game finds it, then waits up to 500
    // frames for the button. A button that never shows is not a failure here; tests check Camera()
    // and Shown() themselves. It can be called again after Stop, which gives a new application and
    // a new manager pointer.
    void Enter() {
        ASSERT_TRUE(Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, Manifest));
        Start();
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        for (int i = 0; i < 500 && !Shown(); ++i) app->GetRuntime().RunFrames(1);
        Listen();
    }
    // Swaps the old subscriptions for ones on the current lobby's container. The lobby is unloaded
    // during a level, so this is needed after each return. The recorded vectors are not cleared:
    // starts grows by one with each round played.
    void Listen() {
        _records.Clear();
        _records.Add(Lobby().Resolve<Game::SwitchToGameSignal>()->Subscribe(
            [this](const Game::StartGameOptions& options) { starts.push_back(options); }, 100));
        _records.Add(Lobby().Resolve<Game::PrefetchLevelDataSignal>()->Subscribe(
            [this](const Game::PrefetchOptions& options) { prefetches.push_back(options); }, 100));
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushes.emplace_back(type, options);
            },
            100));
    }
    // The callbacks capture this fixture, so they are cut off before the base class takes the
    // application down.
    void TearDown() override {
        _records.Clear();
        LobbyFixture::TearDown();
    }

    Events::LuckyCameraEvent* Camera() { return manager->GetEvent<Events::LuckyCameraEvent>(); }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    // Looks the node up on every call instead of keeping a pointer, because the lobby's nodes are
    // replaced when the scene loads again. Null when the button is not placed.
    Events::LuckyCameraButtonView* View() {
        Engine::Node* node = Find(Placed);
        return node != nullptr ? node->GetComponent<Events::LuckyCameraButtonView>() : nullptr;
    }
    bool Shown() { return View() != nullptr && View()->Active(); }
    // A missing node counts as inactive, so wait loops can poll a window's path before that window
    // exists.
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // Runs one frame after the click so that its effects can be checked. A failed ASSERT returns
    // from this helper only; the calling test goes on.
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path)) << path;
        app->GetRuntime().RunFrames(1);
    }
    void OpenWindow() {
        Click(std::string(Placed) + "/Button");
        Run(0.6);
        ASSERT_TRUE(Active(Window));
    }
    std::string Stored() { return app->Preferences().GetString(Events::LocalEventsRepository::GetKey(CameraId)); }
    float BarValue() { return Find(std::string(Window) + "/Content/Stages/Bar")->GetComponent<UI::Slider>()->Value(); }

    // From the camera's window: play, start in the launch window, and come back from the real game scene with
    // the result. The start booster the level was armed with is noted.
    void PlayFromTheWindow(bool win) {
        OpenWindow();
        // Earlier rounds left their entries in starts, so the check below is for one more than
        // this, not for a total of 1.
        const std::size_t before = starts.size();
        Click(std::string(Window) + "/Bottom/PlayButton");
        for (int i = 0; i < 300 && !Active(Launch); ++i) app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Active(Launch));
        Run(0.5);
        // Noted before the start button is clicked, while the launch window is still up.
        launchShowedJoker.push_back(Active(std::string(Launch) + "/Body/Content/StartBonus/Joker"));
        Click(std::string(Launch) + "/Body/StartButton");
        ASSERT_EQ(starts.size(), before + 1);
        // Waits until the game scene is loaded and the lobby is gone, not just for the first,
        // since both can be loaded during the switch.
        for (int i = 0; i < 600 && !(Loaded("Game") && !Loaded("Lobby")); ++i) app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Loaded("Game"));
        Inject::Container& game = ContainerOf(*app, "Game");
        // The level starts a moment after the scene appears.
        bool started = false;
        Engine::Connection start = game.Resolve<Game::StartGameSignal>()->Subscribe([&started] { started = true; });
        for (int i = 0; i < 3000 && !started; ++i) app->GetRuntime().RunFrames(1);
        // The callback writes to the local flag by reference, so it is disconnected as soon as the
        // wait is over.
        start.Disconnect();
        ASSERT_TRUE(started);
        Run(0.2);
        // Read while the level is still running, before the result is fired; empty when the level
        // was armed with no booster.
        startBoosters.push_back(game.Resolve<Game::Game>()->StartBooster);
        if (win) game.Resolve<Game::CompleteLevelSignal>()->Fire();
        else game.Resolve<Game::LoseLevelSignal>()->Fire();
        Run(1.0);
        // The result's window holds the game at time scale 0; its button would give the time back.
        Engine::Time::SetTimeScale(1);
        LobbySceneOptions options;
        options.Win = win;
        // The return counts as done only when the number of appearances has passed this value, so
        // a lobby that is loaded but has not appeared yet does not end the wait.
        const int shown = appearances;
        game.Resolve<Game::SwitchToLobbySignal>()->Fire(options);
        for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game") && appearances > shown); ++i)
            app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Loaded("Lobby")) << Loaded("Game") << " " << appearances << " " << shown;
        Listen();
    }

    // Not owned: it belongs to the running application, so after Stop it is stale until Enter sets
    // it again.
    Events::IEventsManager* manager = nullptr;
    std::vector<Game::StartGameOptions> starts;
    std::vector<Game::PrefetchOptions> prefetches;
    // One entry per round, in step with launchShowedJoker, so index 0 is the first level played.
    std::vector<std::optional<Game::BoosterType>> startBoosters;
    std::vector<bool> launchShowedJoker;
    // Every window asked for in the lobby, in order; a test clears it just before the step it
    // wants to watch.
    std::vector<std::pair<WindowTypeKey, std::shared_ptr<WindowOptions>>> pushes;

private:
    Engine::ConnectionSet _records;
};

TEST_F(LuckyCameraButton, OpeningTheWindowStartsTheCameraOnceAndShowsItsStage) {
    Enter();
    ASSERT_NE(Camera(), nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Camera()->Runned());
    EXPECT_FLOAT_EQ(View()->IconPosition(), 0);

    OpenWindow();
    EXPECT_TRUE(Camera()->Runned());
    EXPECT_EQ(Stored(), R"({"runned":true,"stage":0,"last_icon_stage":0})");
    // Stage 0: no stage background and the bar at its start.
    EXPECT_FALSE(Active(std::string(Window) + "/Content/Scene/Low"));
    EXPECT_FALSE(Active(std::string(Window) + "/Content/Scene/Middle"));
    EXPECT_FALSE(Active(std::string(Window) + "/Content/Scene/Max"));
    EXPECT_FLOAT_EQ(BarValue(), 0);
    const std::string timer = Find(std::string(Window) + "/Content/Timer/Text")->GetComponent<UI::Label>()->Text();
    EXPECT_FALSE(timer.empty());

    // Play asks for the player's level as the lobby's play button does, and the window stays.
    player->Cohort = 3;
    // Leaves only the request made by the click below. The cohort was set after the window opened,
    // so finding 3 in the request shows that the player is read at the click.
    prefetches.clear();
    Click(std::string(Window) + "/Bottom/PlayButton");
    ASSERT_EQ(prefetches.size(), 1u);
    EXPECT_EQ(prefetches[0].Id, player->Level);
    EXPECT_EQ(prefetches[0].Cohort, 3);
    EXPECT_EQ(prefetches[0].Type, Game::LevelType::MainChain);
}

TEST_F(LuckyCameraButton, TheWindowShowsTheReachedStagesBackgroundAndBar) {
    Enter();
    ASSERT_NE(Camera(), nullptr);
    struct Case {
        int stage;
        const char* shown;
        float bar;
    };
    for (const Case& c : std::vector<Case>{{1, "Low", 0.33f}, {2, "Middle", 0.71f}, {3, "Max", 1.0f}}) {
        SCOPED_TRACE(c.stage);
        Events::EventStateDictionary state;
        // The state is loaded straight into the event instead of being won level by level. Both
        // stages are set alike, so the icon has no climb left to show.
        state.Set("runned", true);
        state.Set("stage", c.stage);
        state.Set("last_icon_stage", c.stage);
        Camera()->FromDictionary(state);
        OpenWindow();
        // For stage 2 the three expected values are false, true, false: a reached stage shows its
        // own background alone, without those of the lower stages.
        for (const char* name : {"Low", "Middle", "Max"})
            EXPECT_EQ(Active(std::string(Window) + "/Content/Scene/" + name), std::string(name) == c.shown) << name;
        EXPECT_FLOAT_EQ(BarValue(), c.bar);
        // Closed so that the next case opens the window afresh with its own stage.
        Click(std::string(Window) + "/CloseButton");
        Run(0.6);
    }
}

TEST_F(LuckyCameraButton, WonLevelsClimbTheStagesAndTheNextLevelStartsWithTheBonus) {
    // Made before Enter, so the count at the end covers the whole run.
    LogRecorder log;
    Enter();
    ASSERT_NE(Camera(), nullptr);
    // This first opening sets the camera running. The window is closed again because
    // PlayFromTheWindow opens it itself, by clicking the lobby button.
    OpenWindow();
    Click(std::string(Window) + "/CloseButton");
    Run(0.6);

    // Three wins climb 1, 2, 3; a fourth keeps 3. Each level starts with the bonus of the stage reached
    // before it: none, then the shipped stages' jokers.
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        PlayFromTheWindow(true);
        const int stage = std::min(round, 3);
        ASSERT_NE(Camera(), nullptr);
        EXPECT_EQ(Camera()->Stage(), stage);
        // The lobby after the win: the icon rests on the frame it showed, the star flies in and on, then the
        // strip slides to the reached stage, which is stored as the icon's resting stage.
        EXPECT_FLOAT_EQ(View()->IconPosition(), static_cast<float>(std::min(round - 1, 3)) / 3.0f);
        Run(5.0);
        EXPECT_NEAR(View()->IconPosition(), static_cast<float>(stage) / 3.0f, 1e-3);
        EXPECT_EQ(Camera()->LastIconStage(), stage);
        EXPECT_EQ(Stored(), R"({"runned":true,"stage":)" + std::to_string(stage) + R"(,"last_icon_stage":)" +
                                std::to_string(stage) + "}");
        EXPECT_FALSE(Lobby().Resolve<ViewState>()->AnimatedNow()) << "every hold was given back";
    }
    ASSERT_EQ(starts.size(), 4u);
    ASSERT_EQ(startBoosters.size(), 4u);
    ASSERT_TRUE(starts[0].BonusBoosters.has_value()) << "a running camera always hands its bonus over";
    EXPECT_TRUE(starts[0].BonusBoosters->Boosters.empty()) << "stage 0 gives no bonus";
    EXPECT_FALSE(startBoosters[0].has_value());
    EXPECT_EQ(launchShowedJoker, (std::vector<bool>{false, true, true, true})) << "the launch window shows it";
    // The shipped stages: 1 joker and 1 extra move, 1 joker and 2, 2 jokers and 3.
    const std::vector<std::size_t> jokers{1, 1, 2};
    // Starts from index 1, as the first level had no bonus. Level i began at stage i, whose jokers
    // are at i - 1: the level at index 3 got 2 jokers and 3 extra moves.
    for (std::size_t i = 1; i < 4; ++i) {
        ASSERT_TRUE(starts[i].BonusBoosters.has_value()) << i;
        EXPECT_EQ(starts[i].BonusBoosters->Boosters.size(), jokers[i - 1]) << i;
        EXPECT_EQ(starts[i].BonusBoosters->ExtraMoves, static_cast<int>(i)) << i;
        EXPECT_EQ(startBoosters[i], Game::BoosterType::Joker) << "the first bonus booster is armed at the start";
    }

    // A loss drops the stage to none; the lobby slides the icon back without a star, and the next level
    // starts without a bonus.
    PlayFromTheWindow(false);
    EXPECT_EQ(Camera()->Stage(), 0);
    Run(2.0);
    EXPECT_NEAR(View()->IconPosition(), 0.0f, 1e-3);
    EXPECT_EQ(Camera()->LastIconStage(), 0);
    PlayFromTheWindow(true);
    // The bonus is settled when the level starts, at stage 0, so this level has no booster even
    // though its win then raises the stage to 1.
    EXPECT_FALSE(startBoosters.back().has_value());
    EXPECT_EQ(Camera()->Stage(), 1);
    EXPECT_EQ(log.Count("nowhere to fly"), 0) << "the star found the stars panel every time";
}

TEST_F(LuckyCameraButton, ARestartKeepsTheStageAndTheIconAtRestAndAnEndedCameraHidesTheButton) {
    Enter();
    ASSERT_NE(Camera(), nullptr);
    // No separate opening is needed: the helper opens the camera's window first, which sets the
    // camera running before the win is counted.
    PlayFromTheWindow(true);
    Run(5.0);
    ASSERT_EQ(Camera()->LastIconStage(), 1);

    // Ends the application, so the stage and the icon's resting stage checked below can only come
    // from what was stored.
    Stop();
    Enter();
    ASSERT_NE(Camera(), nullptr);
    EXPECT_TRUE(Camera()->Runned());
    EXPECT_EQ(Camera()->Stage(), 1);
    EXPECT_EQ(Camera()->LastIconStage(), 1);
    EXPECT_FLOAT_EQ(View()->IconPosition(), 1.0f / 3.0f) << "at rest on the stage it reached";

    manager->FinishEvent(*Camera());
    app->GetRuntime().RunFrames(2);
    // The button's node is still in the scene after the event has ended; it is inactive, not
    // removed, so View() can be dereferenced.
    EXPECT_FALSE(View()->Active());
}

TEST_F(LuckyCameraButton, AMovesChestFilledWhileTheStarFliesOffersItsRewardAfterTheFlight) {
    Enter();
    ASSERT_NE(Camera(), nullptr);
    PlayFromTheWindow(true);
    // Full when the button registered: the lobby's own chest panel offers that one.
    EXPECT_FALSE(player->MovesChestRewardExists());
    // Adds one chest's worth of moves with no frame run since the check above, so the chest fills
    // after the button registered and before the flight is over.
    player->Moves += player->Settings().MovesPerChest;
    // Drops the windows asked for up to now, so the single reward counted below belongs to this
    // chest.
    pushes.clear();
    Run(5.0);
    std::vector<std::shared_ptr<Purchasing::RewardWindowOptions>> rewards;
    for (const auto& [type, options] : pushes)
        if (type.Name() == "RewardWindow")
            rewards.push_back(std::dynamic_pointer_cast<Purchasing::RewardWindowOptions>(options));
    ASSERT_EQ(rewards.size(), 1u);
    // The cast above gives null if the window was pushed with another type of options.
    ASSERT_NE(rewards[0], nullptr);
    EXPECT_EQ(rewards[0]->Message, "Your reward for the Travel Luggage opening!");
    EXPECT_EQ(rewards[0]->GiftSkin, "default");
    EXPECT_TRUE(rewards[0]->WithBonusesAnimation);
    EXPECT_TRUE(rewards[0]->WaitForAnimations);
    const int opened = player->OpenedMovesChests;
    ASSERT_TRUE(rewards[0]->OnSubmit);
    // Calls the handler directly instead of clicking through the reward window, which is enough to
    // see the chest count go up by one.
    rewards[0]->OnSubmit();
    EXPECT_EQ(player->OpenedMovesChests, opened + 1) << "taking it opens the chest";
}

// TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
class LuckyCameraPictures : public LuckyCameraButton {
protected:
    // Set in the constructor so that it is in place before Enter starts the application.
    LuckyCameraPictures() { target = Render::RenderTarget::Offscreen; }

    // Takes a screenshot, loads the written file back and looks at the pixel where the named node
    // is drawn, so saving, loading and drawing are checked together. The node must be active and
    // have a colour at that point.
    void Save(const std::string& name, const std::string& drawn) {
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        // An empty variable counts as unset, so the pictures then go to the run's own folder.
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        const fs::path png = folder / name;
        ASSERT_TRUE(app->SaveScreenshot(png));
        auto saved = Render::Image::Load(png);
        ASSERT_TRUE(saved);
        auto point = app->Events().ScreenPointOf(drawn);
        ASSERT_TRUE(point) << drawn;
        const Render::Color32 c = saved.Value().PixelAt(static_cast<int>(point->x), static_cast<int>(point->y));
        // Equal channels mean black, white or grey, which is taken as not drawn: (90, 90, 90)
        // fails and (90, 60, 30) passes.
        EXPECT_FALSE(c.r == c.g && c.g == c.b) << drawn << " is drawn";
    }
};

TEST_F(LuckyCameraPictures, TheButtonTheWindowAndTheLaunchWindowWithTheBonus) {
    Enter();
    ASSERT_NE(Camera(), nullptr);
    Events::EventStateDictionary state;
    state.Set("runned", true);
    state.Set("stage", 2);
    state.Set("last_icon_stage", 2);
    Camera()->FromDictionary(state);
    // FromDictionary changes the event alone, so the button is told to take over the new stage
    // before its picture is made. The windows opened later need no such call.
    View()->UpdateState(Camera());
    app->GetRuntime().RunFrames(2);
    // The frame looked at is the one for stage 2, which the strip must have in view for the pixel
    // check to find it.
    Save("lobby-lucky-camera-button.png", std::string(Placed) + "/Button/Frames/Strip/Frame2");

    OpenWindow();
    Save("lucky-camera-window.png", std::string(Window) + "/Content/Scene/Middle");

    Click(std::string(Window) + "/Bottom/PlayButton");
    for (int i = 0; i < 300 && !Active(Launch); ++i) app->GetRuntime().RunFrames(1);
    // Gives the launch window time to finish opening before the picture is taken.
    Run(0.6);
    Save("launch-level-window-lucky-camera-bonus.png", std::string(Launch) + "/Body/Content/StartBonus/Joker");
}

}  // namespace
}  // namespace Tidewell::Testing
