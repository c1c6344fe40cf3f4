#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "commerce/Rewards/RewardWindow.h"
#include "core/Meta/MetaGame.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Time/IRealTime.h"
#include "core/Windows/WindowSignals.h"
#include "events/EventSignals.h"
#include "events/IEventsManager.h"
#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/Views/CascadingAward/CascadeProgressView.h"
#include "events/Views/CascadingAward/CascadingAwardWindow.h"
#include "events/Views/Common/EventRewardWindow.h"
#include "lobby/LobbySignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Files.h"
#include "platform/engine/Node.h"
#include "platform/render/Image.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/events/EventsFixture.h"
#include "tests/level/GameSceneFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* Plate = "/UI/CascadeProgressView";
constexpr const char* Window = "/UI/WindowsManager/CascadingAwardWindow";

std::string Manifest(int resource) {
    return R"({"Events": [{"Id": 501, "Type": "awards_cascade", "StartTime": "2027-01-10T00:00:00Z",
        "FinishTime": "2027-01-15T00:00:00Z", "Data": {"ResourceType": )" +
           std::to_string(resource) + "}}]}";
}

// The real lobby of a returning player, on virtual time, with the shipped stages (30 boats for 50 coins first);
// the game's own events manager builds the cascading award from the manifest kept from the last fetch, and the
// game clock is the server's, an hour into the event.
class CascadeInLobby : public LobbyFixture {
protected:
    void Enter(int resource) {
        ASSERT_TRUE(
            Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, Manifest(resource)));
        Start([this](Inject::Container& project) {
            project.Resolve<Engine::Device>()->ForceReachability(Engine::Reachability::ReachableViaLocalArea);
            project.Resolve<IRealTime>()->SetNetworkTime(Jan10 + 3600);
        });
        ASSERT_TRUE(Loaded("Lobby"));
        manager = Project().Resolve<Events::IEventsManager>().get();
        manager->ActualizeEvents();
        for (int i = 0; i < 500 && !Shown(); ++i) Frame();
        cascade = manager->GetEvent<Events::CascadingAwardGameEvent>();
        Listen();
    }
    void Listen() {
        _records.Clear();
        pushes.clear();
        _records.Add(Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>&) { pushes.push_back(type); }, 100));
        _records.Add(Lobby().Resolve<Game::PrefetchLevelDataSignal>()->Subscribe(
            [this](const Game::PrefetchOptions& options) { prefetched.push_back(options.Id); }, 100));
    }
    void TearDown() override {
        _records.Clear();
        LobbyFixture::TearDown();
    }
    void Frame() {
        app->GetRuntime().RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    bool Shown() { return Find(Plate) != nullptr && Find(Plate)->ActiveInHierarchy(); }
    Events::CascadeProgressView& View() { return *Find(Plate)->GetComponent<Events::CascadeProgressView>(); }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UI::Label>()->Text(); }
    void Click(const std::string& path) {
        ASSERT_TRUE(app->Events().Click(path));
        app->GetRuntime().RunFrames(1);
    }
    // Plays a main-chain level from the lobby that removes `yellow` yellow chips and wins it; stops once the
    // lobby has appeared again.
    void WinALevel(int yellow) {
        Lobby().Resolve<Game::SwitchToGameSignal>()->Fire(*OptionsFor(MakeLevel(4)));
        app->GetRuntime().RunFor(2.5);
        ASSERT_TRUE(Loaded("Game"));
        Inject::Container& game = ContainerOf(*app, "Game");
        Game::Game& record = *game.Resolve<Game::Game>();
        record.RemovedColors.assign(static_cast<std::size_t>(yellow), Game::ElementColor::Yellow);
        // The level's start reached the event through the game scene's own command; its win is reported as the
        // win command reports it (the level's own win window would hold the scene).
        ASSERT_TRUE(cascade->FromLevelStarted);
        ASSERT_TRUE(cascade->ProcessLevelComplete(record, *player));
        manager->SaveEvent(*cascade);
        LobbySceneOptions options;
        options.Win = true;
        const int shown = appearances;
        game.Resolve<Game::SwitchToLobbySignal>()->Fire(options);
        for (int i = 0; i < 2000 && !(Loaded("Lobby") && !Loaded("Game") && appearances > shown); ++i)
            app->GetRuntime().RunFrames(1);
        ASSERT_TRUE(Loaded("Lobby"));
        cascade = manager->GetEvent<Events::CascadingAwardGameEvent>();
        Listen();
    }
    // TIDEWELL_LOBBY_PNGS names the folder the pictures are kept in; without it, they go to the run's folder.
    void Picture(const std::string& name) {
        if (target != Render::RenderTarget::Offscreen) return;
        const char* kept = std::getenv("TIDEWELL_LOBBY_PNGS");
        const fs::path folder = kept != nullptr && *kept != '\0' ? fs::path(kept) : data.Path() / "pictures";
        fs::create_directories(folder);
        ASSERT_TRUE(app->SaveScreenshot(folder / name));
        auto saved = Render::Image::Load(folder / name);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved.Value().Width(), 720);
    }

    Events::IEventsManager* manager = nullptr;
    Events::CascadingAwardGameEvent* cascade = nullptr;
    std::vector<WindowTypeKey> pushes;
    std::vector<int> prefetched;

private:
    Engine::ConnectionSet _records;
};

class CascadeInLobbyPictures : public CascadeInLobby {
protected:
    CascadeInLobbyPictures() { target = Render::RenderTarget::Offscreen; }
};

// From the plate to the window that starts it, a won level whose boats fill the first stage and carry on,
// the prize taken once in the event reward window the map opens, and a restart that keeps the stage.
TEST_F(CascadeInLobbyPictures, AWonLevelFillsTheFirstStageAndItsPrizeIsTakenOnceFromTheMap) {
    Enter(3);
    ASSERT_NE(cascade, nullptr);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(View().ProgressText(), "0/30");
    EXPECT_EQ(Find(std::string(Plate) + "/Icon")->GetComponent<UI::Image>()->Sprite()->Name(), "boat_yellow");
    EXPECT_FALSE(cascade->Runned());
    // No stage is due: the map opened nothing when the lobby appeared.
    EXPECT_EQ(Find("/UI/WindowsManager/RewardWindow"), nullptr);
    EXPECT_EQ(Find("/UI/WindowsManager/EventRewardWindow"), nullptr);
    Run(0.5);
    Picture("lobby-cascade-plate.png");

    // The stage is not complete: the plate opens the event's window, which starts the event.
    Click(std::string(Plate) + "/Button");
    ASSERT_EQ(pushes.size(), 1U);
    EXPECT_TRUE(pushes.front() == WindowType<Events::CascadingAwardWindow>());
    Run(1.0);
    ASSERT_NE(Find(Window), nullptr);
    EXPECT_EQ(Text(std::string(Window) + "/Header/Title"), "Chasing yellow!");
    EXPECT_EQ(Text(std::string(Window) + "/Content/Stage/Slider/Counter"), "0/30");
    // The shipped last stage has five awards: the grand prize is the case.
    EXPECT_EQ(Text(std::string(Window) + "/Content/Illustration/GrandPrize/Count"), "<sprite name=case>");
    EXPECT_TRUE(cascade->Runned());
    Picture("cascade-window-yellow.png");

    // Play on the hub fetches nothing; the window closes all the same.
    Lobby().Resolve<Meta::MetaGame>()->CurrentScreen = Meta::MovePanelScreen::Hub;
    Click(std::string(Window) + "/Bottom/PlayButton");
    Run(1.0);
    EXPECT_TRUE(prefetched.empty());
    EXPECT_EQ(Find(Window), nullptr);
    Lobby().Resolve<Meta::MetaGame>()->CurrentScreen = Meta::MovePanelScreen::RegionMap;

    // 35 boats: stage 1 is full and 5 wait to be carried on.
    const int coins = player->HardCurrency();
    ASSERT_NO_FATAL_FAILURE(WinALevel(35));
    ASSERT_NE(cascade, nullptr);
    EXPECT_EQ(cascade->CurrentElementCount(), 30);
    EXPECT_EQ(cascade->CarryOverElementCount(), 5);
    EXPECT_EQ(cascade->InGameChipCount(), 35);
    // The plate waits at the count from before the level; the map opened the stage's prize by itself.
    EXPECT_EQ(View().ProgressText(), "0/30");
    Engine::Node* rewardWindow = nullptr;
    for (int i = 0; i < 200 && rewardWindow == nullptr; ++i) {
        Frame();
        rewardWindow = Find("/UI/WindowsManager/EventRewardWindow");
    }
    ASSERT_NE(rewardWindow, nullptr);
    Run(0.8);
    Picture("cascade-event-reward-chips.png");
    Run(3.0);
    EXPECT_EQ(View().ProgressText(), "30/30");
    Picture("cascade-event-reward-prize.png");
    auto* window = rewardWindow->GetComponent<Events::EventRewardWindow>();
    ASSERT_NE(window, nullptr);
    Click("/UI/WindowsManager/EventRewardWindow");
    Click("/UI/WindowsManager/EventRewardWindow");
    Run(5.0);
    EXPECT_EQ(player->HardCurrency(), coins + 50);
    EXPECT_EQ(cascade->StageId, 2);
    EXPECT_EQ(cascade->CurrentElementCount(), 5);
    EXPECT_EQ(View().ProgressText(), "5/60");
    Picture("lobby-cascade-plate-stage2.png");

    // Taken: the plate now opens the event's window, not a second prize.
    Click(std::string(Plate) + "/Button");
    ASSERT_FALSE(pushes.empty());
    EXPECT_TRUE(pushes.back() == WindowType<Events::CascadingAwardWindow>());
    EXPECT_EQ(player->HardCurrency(), coins + 50);

    // The next run keeps the stage and the count.
    Stop();
    Enter(3);
    ASSERT_NE(cascade, nullptr);
    EXPECT_EQ(cascade->StageId, 2);
    EXPECT_EQ(cascade->CurrentElementCount(), 5);
    EXPECT_TRUE(cascade->Runned());
    EXPECT_EQ(View().ProgressText(), "5/60");
}

TEST_F(CascadeInLobbyPictures, GullsHaveTheirOwnLookAndPlayOnTheMapFetchesTheLevel) {
    Enter(100);
    ASSERT_NE(cascade, nullptr);
    EXPECT_EQ(Find(std::string(Plate) + "/Icon")->GetComponent<UI::Image>()->Sprite()->Name(), "seagull");
    Click(std::string(Plate) + "/Button");
    Run(1.0);
    ASSERT_NE(Find(Window), nullptr);
    EXPECT_EQ(Text(std::string(Window) + "/Header/Title"), "Drive away Gulls!");
    Picture("cascade-window-gulls.png");
    Click(std::string(Window) + "/Bottom/PlayButton");
    EXPECT_EQ(prefetched, (std::vector<int>{player->Level}));
}

// A stage completed earlier (not by the level just won) waits for its prize: the map opens the plain reward window
// when the lobby appears.
TEST_F(CascadeInLobby, AStageLeftFullOpensItsPrizeWhenTheLobbyAppears) {
    Enter(2);
    ASSERT_NE(cascade, nullptr);
    EXPECT_EQ(Find(std::string(Plate) + "/Icon")->GetComponent<UI::Image>()->Sprite()->Name(), "boat_red");
    cascade->SetRunned(true);
    cascade->EndStage();
    manager->SaveEvent(*cascade);
    app->GetRuntime().Scenes().UnloadScene("Lobby");
    app->GetRuntime().RunFrames(2);
    app->Project().LoadScene("Lobby");
    Run(1.5);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_EQ(View().ProgressText(), "30/30");
    EXPECT_NE(Find("/UI/WindowsManager/RewardWindow"), nullptr);
    EXPECT_EQ(Find("/UI/WindowsManager/EventRewardWindow"), nullptr);
}

TEST_F(CascadeInLobby, TheTopReturnPinSitsBelowThePlateWhileTheEventRuns) {
    Enter(3);
    ASSERT_NE(cascade, nullptr);
    const std::string pin = "/UI/MovesPanelView/RegionMap/ReturnPinView/Pin";
    Lobby().Resolve<Meta::CurrentLevelInvisibleSignal>()->Fire(true);
    EXPECT_EQ(Find(pin)->GetComponent<UI::RectTransform>()->AnchoredPosition(), (Render::Vector2{0, -310}));
}

TEST_F(CascadeInLobby, WithoutTheEventThePlateIsHidden) {
    ASSERT_TRUE(
        Engine::Files::WriteAtomic(data.Path() / Events::NetworkManifestLoader::CacheFileName, R"({"Events": []})"));
    Start();
    ASSERT_TRUE(Loaded("Lobby"));
    Run(1.5);
    ASSERT_NE(Find(Plate), nullptr);
    EXPECT_FALSE(Find(Plate)->ActiveInHierarchy());
}

}  // namespace
}  // namespace Tidewell::Testing
