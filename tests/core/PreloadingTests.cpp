// The preloading scene of the real program: its level synchronisation, the choice of the first scene, the
// overlay's texts and controls, and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestApplication.h"
#include "board/StartGameOptions.h"
#include "core/Levels/ILevelDataManager.h"
#include "core/Localization/LocalizationService.h"
#include "core/Player/Player.h"
#include "core/Preloading/PreloaderOverlayView.h"
#include "core/Preloading/SyncLevelsCommand.h"
#include "core/Scenes/LobbySceneOptions.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Startup/Application.h"
#include "online/Server.h"
#include "online/UpdatesManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "tests/platform/dialogs/StandInOpener.h"
#include "tests/support/TempFolder.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;
using MobileServices::UpdatesState;

// The update check answering what the test says, when the test says.
class ScriptedUpdatesManager : public MobileServices::UpdatesManager {
public:
    using UpdatesManager::UpdatesManager;
    // The task handed out stays pending until a test completes the answer, which lets a test hold
    // the hand-over back for as long as it likes.
    Engine::Task<UpdatesState> CheckForUpdatesAsync() override { return answer.GetTask(); }
    // Start() makes a new manager for each scripted run, so each run has an answer of its own to
    // complete.
    Engine::TaskCompletionSource<UpdatesState> answer;
};

// The program's level data manager, noting which chains it was asked to clean and synchronise.
class RecordingLevels : public Game::ILevelDataManager {
public:
    // Wraps the real manager instead of replacing it, so levels are really read from the device
    // folder while a test looks at the recorded calls.
    explicit RecordingLevels(std::shared_ptr<Game::ILevelDataManager> real) : _real(std::move(real)) {}

    // Entries stand in the order of the calls. Comparing the whole vector therefore checks the
    // order and the number of calls as well as the chain names.
    std::vector<std::string> calls;
    bool failSync = false;  // the synchronisation's task ends in a fault

    // Loading calls pass straight through and leave no entry, so a level loaded for the Game scene
    // does not disturb the comparison with the expected synchronisation calls.
    Engine::Task<std::shared_ptr<Game::Level>> LoadLevelDataAsync(
        int level, int cohort, std::string chain, Game::LevelDataSource source,
        std::shared_ptr<const Game::LevelsManifest> manifest) override {
        return _real->LoadLevelDataAsync(level, cohort, std::move(chain), source, std::move(manifest));
    }
    Engine::Task<std::shared_ptr<Game::Level>> LoadLevelDataCachedAsync(int level, int cohort, std::string chain,
                                                                        Game::LevelDataSource source) override {
        return _real->LoadLevelDataCachedAsync(level, cohort, std::move(chain), source);
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadManifestAsync(std::string chain,
                                                                                Game::LevelDataSource source) override {
        return _real->LoadManifestAsync(std::move(chain), source);
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadManifestCachedAsync(
        std::string chain, Game::LevelDataSource source) override {
        return _real->LoadManifestCachedAsync(std::move(chain), source);
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadRemoteManifestAsync(std::string chain) override {
        return _real->LoadRemoteManifestAsync(std::move(chain));
    }
    Engine::Task<std::shared_ptr<const Game::LevelsManifest>> LoadRemoteManifestCachedAsync(
        std::string chain) override {
        return _real->LoadRemoteManifestCachedAsync(std::move(chain));
    }
    Game::LevelData& PrepareLevelData(Game::LevelData& levelData, int level) override {
        return _real->PrepareLevelData(levelData, level);
    }
    Game::LevelData& ShuffleLevelData(Game::LevelData& levelData, int levelPattern) override {
        return _real->ShuffleLevelData(levelData, levelPattern);
    }
    Game::TutorialData& PrepareTutorialData(int height, Game::TutorialData& tutorialData) override {
        return _real->PrepareTutorialData(height, tutorialData);
    }
    bool DeleteLevelsChainsExceptActual(const std::string& chain) override {
        calls.push_back("delete all but " + chain);
        return _real->DeleteLevelsChainsExceptActual(chain);
    }
    Engine::Task<bool> SyncLevelsWithRemoteAsync(std::string chain) override {
        // The entry is written before the chain is moved into the real manager; afterwards the
        // string could no longer be relied on.
        calls.push_back("sync " + chain);
        if (!failSync) return _real->SyncLevelsWithRemoteAsync(std::move(chain));
        // The fault travels inside the returned task and is not thrown from the call itself. The
        // real manager is not asked, so nothing on the device changes.
        Engine::TaskCompletionSource<bool> failed;
        failed.TrySetException(std::make_exception_ptr(std::runtime_error("disk full")));
        return failed.GetTask();
    }
    void ClearCache() override { _real->ClearCache(); }

private:
    std::shared_ptr<Game::ILevelDataManager> _real;
};

// A level file as the chain synchronisation would leave it on the device.
void WriteDeviceLevel(const fs::path& data, const std::string& chain, int level) {
    // Level 1 of chain main becomes Levels/main/1_0.json under the data folder.
    const fs::path folder = data / "Levels" / chain;
    fs::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the program starts. Its wawesCount of 1 is the value the first test reads back
    // through the game's options.
    std::ofstream(folder / (std::to_string(level) + "_0.json"))
        << R"({"wawes":[{"enemyCount":3,"enemies":{"BlueShard":1},"dely":1}],"startWaweNumber":0,)"
        << R"("wawesForOneStar":1,"wawesForTwoStar":1,"wawesForThreeStar":1,"wawesCount":1,"system":{"time":5}})";
}

// A test sets the input fields, calls Start(), which carries them into the program, and then moves
// time on with Run() before looking at scenes, overlay and log. A test that starts the program
// several times disconnects appear and resets app between the cases, as TearDown() does at the
// end.
class Preloading : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetConsole(false); }
    void TearDown() override {
        // The subscription's callback points into this fixture and its signal comes from the
        // program's container, so it is cut before the program is destroyed. Scene appearances
        // during the shutdown are then not counted.
        appear.Disconnect();
        app.reset();
        // The localization state is static and outlives the application; left in place, a catalog
        // loaded by one test would still be there for the next.
        Localization::LocalizationService::ResetState();
        Engine::Log::SetConsole(true);
    }

    // Starts the program as it starts itself, the profile and the device set up as the test says once the
    // project container is up and before the preloading container is.
    void Start() {
        appearances = 0;
        app = Testing::MakeApplication(data, Render::RenderTarget::Null);
        // Reachability and the forced update are set before the scene is loaded, because the start
        // decides from them whether to synchronise and which scene to open.
        app->GetDevice().ForceReachability(reachability);
        app->RemoteSettings().SetBool(SyncLevelsCommand::ForcedLevelsUpdateKey, forcedLevelsUpdate);
        app->Project().LoadScene(Application::PreloadingScene, [this](Inject::Container& container) {
            Inject::Container& project = *container.Parent();
            // A borrowed pointer: it may be used until app is reset, so the tests read the player
            // before that.
            player = project.Resolve<Player>().get();
            player->Level = level;
            player->CustomChain = chain;
            // A mark for the tests: a start into the game empties the patterns of level 1, while a
            // start into the lobby must leave 2 and 3 in place.
            player->PlayedPatterns[1] = {2, 3};
            // Subscribed before the preloading scene appears, so that scene counts as the first
            // appearance and the scene handed over to as the second.
            appear = project.Resolve<SceneAppearSignal>()->Subscribe([this] { ++appearances; });
            if (scripted) {
                updates = std::make_shared<ScriptedUpdatesManager>(
                    *project.Resolve<Localization::LocalizationService>(), *project.Resolve<MobileServices::Server>(),
                    *project.Resolve<Engine::Device>());
                container.BindInstanceAs<MobileServices::UpdatesManager>(updates);
            }
            // The real manager is resolved from the project, not from the container that is about
            // to get the recorder, so the recorder wraps the real one.
            levels = std::make_shared<RecordingLevels>(project.Resolve<Game::ILevelDataManager>());
            levels->failSync = failSync;
            container.BindInstanceAs<Game::ILevelDataManager>(levels);
            // Takes away what the bootstrap has loaded, which leaves the overlay without a catalog
            // until the test calls LoadCatalog().
            if (catalogLate) Localization::LocalizationService::ResetState();
            // Fired while no overlay exists to hear it. The overlay can show the error text only
            // if the failure is remembered until it is built.
            if (profileFailedEarly) project.Resolve<PlayerProfileLoadingFailedSignal>()->Fire();
            if (socialFailedEarly) project.Resolve<SocialAPIInitializationFailedSignal>()->Fire();
        });
        // Short enough that the overlay is still up afterwards, so tests can read its texts right
        // after Start().
        Run(0.1);  // the bootstrap's three frames and the preloading container
    }

    void Run(double seconds) { app->GetRuntime().RunFor(seconds); }
    Engine::SceneManager& Scenes() { return app->GetRuntime().Scenes(); }
    bool Loaded(const std::string& scene) { return Scenes().IsLoaded(scene); }
    // The path brings its own leading slash: "/LoadingLabel" gives
    // /UI/PreloaderOverlay/LoadingLabel. The node is there only while the preloading scene is
    // loaded, so call this before the hand-over has ended.
    Engine::Node& Overlay(const std::string& path = "") { return *Scenes().Find("/UI/PreloaderOverlay" + path); }
    std::string LoadingText() { return Overlay("/LoadingLabel").GetComponent<UI::Label>()->Text(); }
    float OverlayAlpha() { return Overlay().GetComponent<UI::CanvasGroup>()->Alpha(); }
    void LoadCatalog() {
        app->Project().GetContainer()->Resolve<Localization::LocalizationService>()->LoadLocalizationData("en");
    }

    // The folder lasts for the whole test, so later cases of a loop start on the files that
    // earlier ones left. Start() sets level, chain and played patterns afresh each time.
    TestKit::TempFolder data{"preloading"};
    // From here to failSync stand the inputs, which Start() reads; a change made after it has no
    // effect on the running program. The defaults describe an online player at level 1 on the main
    // chain.
    std::optional<Engine::Reachability> reachability = Engine::Reachability::ReachableViaLocalArea;
    bool forcedLevelsUpdate = false;
    int level = 1;
    std::string chain = "main";
    bool scripted = false;
    bool catalogLate = false;
    bool profileFailedEarly = false;
    bool socialFailedEarly = false;
    bool failSync = false;
    std::unique_ptr<Application> app;
    Player* player = nullptr;
    std::shared_ptr<ScriptedUpdatesManager> updates;
    std::shared_ptr<RecordingLevels> levels;
    Engine::Connection appear;
    int appearances = 0;
};

// The level file has to be on the device before Start(). Level 1 lies below the level from which
// chains are synchronised, so no synchronisation precedes the load.
TEST_F(Preloading, ANewPlayerOnlineStartsLevelOneInTheGameWithOnlyTheLevelInItsOptions) {
    WriteDeviceLevel(data.Path(), "main", 1);
    Engine::LogCapture log(Engine::LogLevel::Info);
    Start();
    // Read before time moves on: two seconds later the overlay is gone together with its scene.
    EXPECT_EQ(LoadingText(), "Loading...");
    Run(2.0);
    // An ASSERT, because the lines below resolve the options from the Game scene's container.
    ASSERT_TRUE(Loaded("Game")) << "the log: " << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded(Application::PreloadingScene));
    EXPECT_TRUE(log.Contains("Starting the Game container"));
    EXPECT_TRUE(log.Contains("sounds from Sounds/Common"));
    EXPECT_TRUE(log.Contains("sounds from Sounds/Game"));
    EXPECT_FALSE(log.Contains("sounds from Sounds/Lobby"));

    auto options = Testing::ContainerOf(*app, "Game").Resolve<Game::StartGameOptions>();
    ASSERT_TRUE(options->LevelData);
    EXPECT_EQ(options->LevelData->Id, 1);
    EXPECT_EQ(options->LevelData->Data.WawesCount, 1);
    EXPECT_EQ(options->LevelPattern, 0);
    // From here to LevelId the optional parts must be empty or at their defaults: a start from
    // preloading brings no boosters, no bot mode and no level id.
    EXPECT_TRUE(options->Boosters.empty());
    EXPECT_FALSE(options->BotMode.has_value());
    EXPECT_EQ(options->LevelType, Game::LevelType::MainChain);
    EXPECT_FALSE(options->BonusBoosters.has_value());
    EXPECT_FALSE(options->LevelId.has_value());
    // The profile's stats went into the shared level, and level 1's played patterns start again.
    EXPECT_EQ(options->LevelData->BasePlayerStats.Armor.Value, player->Stats.Armor.Value);
    EXPECT_EQ(options->LevelData->BaseFireBookStats.Type, MagicSchool::Fire);
    // The entry is checked with contains() first, since operator[] in the next line would itself
    // create an empty one for a missing key and so hide its loss.
    ASSERT_TRUE(player->PlayedPatterns.contains(1));
    EXPECT_TRUE(player->PlayedPatterns[1].empty());
}

// Each case breaks one condition of the direct start into the game: being online, having a level
// that loads, or being at level 1.
TEST_F(Preloading, EveryOtherStartGoesToTheLobbyWithoutOptions) {
    struct Case {
        const char* what;
        int level;
        std::optional<Engine::Reachability> reachability;
        const char* chain;
        // True for the case that is at level 1 and online: the Game sounds are loaded there
        // although the start ends in the lobby. The other two cases must not load them.
        bool gameSounds;
    };
    for (const Case& c :
         {Case{"level 1 offline", 1, Engine::Reachability::NotReachable, "main", false},
          Case{"level 1 that does not load", 1, Engine::Reachability::ReachableViaCarrier, "nowhere", true},
          Case{"a later level", 4, Engine::Reachability::ReachableViaLocalArea, "main", false}}) {
        SCOPED_TRACE(c.what);
        // Level 1 of main is there in each case. The first and last cases therefore miss the game
        // for their own reason, not for want of a file, while the chain "nowhere" has none.
        WriteDeviceLevel(data.Path(), "main", 1);
        level = c.level;
        reachability = c.reachability;
        chain = c.chain;
        Engine::LogCapture log(Engine::LogLevel::Info);
        Start();
        Run(2.0);
        EXPECT_TRUE(Loaded("Lobby"));
        EXPECT_FALSE(Loaded("Game"));
        EXPECT_FALSE(Loaded(Application::PreloadingScene));
        EXPECT_TRUE(log.Contains("Starting the Lobby container"));
        EXPECT_TRUE(log.Contains("sounds from Sounds/Lobby"));
        EXPECT_EQ(log.Contains("sounds from Sounds/Game"), c.gameSounds);
        EXPECT_FALSE(Testing::ContainerOf(*app, "Lobby").HasBinding<LobbySceneOptions>());
        // The inner parentheses are needed: braces do not protect a comma from the preprocessor,
        // which would split the vector into two macro arguments.
        EXPECT_EQ(player->PlayedPatterns[1], (std::vector<int>{2, 3})) << "untouched";
        appear.Disconnect();
        app.reset();
    }
}

// The rule in the table is online and (forced or level at least 2). Level 1 synchronises when
// forced, level 2 without it, and level 7 offline does not even when forced.
TEST_F(Preloading, TheChainIsSynchronisedOnlineFromTheUpdateLevelOrWhenForced) {
    // The shipped settings start the updates at level 2.
    struct Case {
        int level;
        std::optional<Engine::Reachability> reachability;
        bool forced;
        bool synchronised;
    };
    for (const Case& c : {Case{1, Engine::Reachability::ReachableViaLocalArea, false, false},
                          Case{1, Engine::Reachability::ReachableViaLocalArea, true, true},
                          Case{2, Engine::Reachability::ReachableViaCarrier, false, true},
                          Case{7, Engine::Reachability::ReachableViaLocalArea, false, true},
                          Case{7, Engine::Reachability::NotReachable, true, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.forced ? ", forced" : "") +
                     (c.reachability == Engine::Reachability::NotReachable ? ", offline" : ""));
        level = c.level;
        reachability = c.reachability;
        forcedLevelsUpdate = c.forced;
        // Differs from the default chain, so the recorded names prove that the player's own chain
        // was passed on.
        chain = "spring";
        Start();
        Run(2.0);
        // Old chains are deleted before the synchronisation, each step once; where no
        // synchronisation is due, nothing may be deleted either.
        EXPECT_EQ(levels->calls, c.synchronised ? (std::vector<std::string>{"delete all but spring", "sync spring"})
                                                : std::vector<std::string>{});
        EXPECT_TRUE(Loaded("Lobby") || Loaded("Game")) << "the start goes on whatever the synchronisation did";
        appear.Disconnect();
        app.reset();
    }
}

TEST_F(Preloading, ASynchronisationThatFaultsIsLoggedAndTheStartGoesOn) {
    // Above the update level and online by default, so the synchronisation is really asked for and
    // can fail.
    level = 3;
    failSync = true;
    Engine::LogCapture log(Engine::LogLevel::Error);
    Start();
    Run(2.0);
    // The text after the colon is the message of the exception that RecordingLevels puts into its
    // task.
    EXPECT_TRUE(log.Contains("Unable to synchronize levels chain: disk full"));
    EXPECT_TRUE(Loaded("Lobby"));
    EXPECT_FALSE(Loaded(Application::PreloadingScene));
}

// The shipped settings give no content server and no time service: that is no failure, said once each as
// information, and nothing is asked of them, also at the clock's next sync.
TEST_F(Preloading, ServersWithoutAnAddressAreSaidOnceAsInformationAndAskedNothing) {
    level = 3;
    Engine::LogCapture log(Engine::LogLevel::Info);
    Start();
    Run(2.0);
    ASSERT_TRUE(Loaded("Lobby"));
    // The manager is still asked to synchronise. The missing address is dealt with below this
    // call, not by skipping the step.
    EXPECT_EQ(levels->calls, (std::vector<std::string>{"delete all but main", "sync main"}));
    // Goes past the clock's next sync, so the counts of 1 below show that a repeated attempt does
    // not write its message again.
    Run(61.0);
    EXPECT_EQ(log.Count("The content server's address is not configured"), 1);
    EXPECT_EQ(log.Count("The time service's address is not configured"), 1);
    for (const char* failure : {"Unable to load remote manifest", "Time sync failed", "Unable load file"})
        EXPECT_FALSE(log.Contains(failure)) << failure;
    // No request may be left open, which would show that a server had been asked after all.
    EXPECT_EQ(app->Http().PendingCount(), 0u);
}

// The overlay may begin to fade only when all three are there. Both orders of two late answers are
// tried, so neither can release the overlay by itself.
TEST_F(Preloading, TheHandOverWaitsForTheLatestOfCatalogUpdateAnswerAndScene) {
    // Which of the catalog and the update answer come late, in the order they come; the target scene is
    // ready within a frame of the preloading container, before either.
    struct Case {
        std::vector<std::string> late;
    };
    for (const Case& c :
         {Case{{}}, Case{{"catalog"}}, Case{{"update"}}, Case{{"catalog", "update"}}, Case{{"update", "catalog"}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.late));
        level = 3;
        scripted = true;
        // The late catalog is arranged inside Start(), which reads this field; the late update
        // answer is arranged below by holding SetResult back.
        catalogLate = std::find(c.late.begin(), c.late.end(), "catalog") != c.late.end();
        const bool updateLate = std::find(c.late.begin(), c.late.end(), "update") != c.late.end();
        Start();
        // The scripted manager is used in all cases, so even a prompt answer comes from the test
        // and not from the program's own check.
        if (!updateLate) updates->answer.SetResult(UpdatesState::NotAvailable);
        Run(0.1);
        EXPECT_TRUE(Loaded("Lobby")) << "the target scene loads beside the overlay";
        for (const std::string& next : c.late) {
            // A full second is twice the length of the fade. An overlay that did not wait would be
            // gone by the next check.
            Run(1.0);
            EXPECT_TRUE(Loaded(Application::PreloadingScene)) << "before " << next;
            EXPECT_EQ(OverlayAlpha(), 1.0f);
            // The target scene is already loaded here, but its appearance is not announced until
            // the overlay has left.
            EXPECT_EQ(appearances, 1) << "only the preloading scene's own appearance";
            if (next == "catalog") LoadCatalog();
            else updates->answer.SetResult(UpdatesState::NotAvailable);
        }
        // With nothing late, 0.1 and 0.3 seconds have passed since the answer, 0.4 of the 0.5 the
        // fade takes; 0.4 more make 0.8 and the scene is gone. After a late answer the checks fall
        // at 0.3 and 0.7 seconds.
        Run(0.3);
        ASSERT_TRUE(Loaded(Application::PreloadingScene)) << "the overlay fades for half a second";
        EXPECT_LT(OverlayAlpha(), 1.0f);
        Run(0.4);
        EXPECT_FALSE(Loaded(Application::PreloadingScene));
        EXPECT_TRUE(Loaded("Lobby"));
        EXPECT_EQ(appearances, 2);
        appear.Disconnect();
        app.reset();
        appearances = 0;
    }
}

TEST_F(Preloading, AStartUpFailureReportedBeforeTheOverlayExistsShowsItsTextAndTheGameGoesOn) {
    struct Case {
        bool profile;
        const char* text;
    };
    for (const Case& c :
         {Case{true, "Error: Unable to load player data"}, Case{false, "Error: Unable to initialize social API"}}) {
        SCOPED_TRACE(c.text);
        level = 3;
        // Exactly one of the two failures is fired per case, so the text shown can be traced to
        // its signal.
        profileFailedEarly = c.profile;
        socialFailedEarly = !c.profile;
        Start();
        EXPECT_EQ(LoadingText(), c.text);
        Run(0.3);
        EXPECT_EQ(LoadingText(), c.text) << "not replaced by the loading text";
        // Enough for the fade to end: a reported failure changes the text but does not hold the
        // hand-over back.
        Run(1.0);
        EXPECT_FALSE(Loaded(Application::PreloadingScene));
        EXPECT_TRUE(Loaded("Lobby"));
        appear.Disconnect();
        app.reset();
    }
}

TEST_F(Preloading, OnlyARequiredUpdateKeepsThePlayerOnThisScreen) {
    struct Case {
        UpdatesState state;
        bool stays;
    };
    for (const Case& c : {Case{UpdatesState::Recommended, false}, Case{UpdatesState::Required, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        level = 3;
        scripted = true;
        Start();
        updates->answer.SetResult(c.state);
        // Ten times the length of the fade, so an overlay still standing is being held and not
        // merely slow.
        Run(5.0);
        // Holds in both cases: a required update keeps the overlay on top but does not stop the
        // target scene from loading beneath it.
        EXPECT_TRUE(Loaded("Lobby"));
        EXPECT_EQ(Loaded(Application::PreloadingScene), c.stays);
        if (c.stays) {
            EXPECT_EQ(OverlayAlpha(), 1.0f);
            EXPECT_TRUE(Overlay("/UpdateRequiredLabel").ActiveSelf());
            EXPECT_FALSE(Overlay("/TosLabel").ActiveSelf());
            auto* button = Overlay("/UpdateButton").GetComponent<UI::CanvasGroup>();
            EXPECT_EQ(button->Alpha(), 1.0f);
            EXPECT_TRUE(button->Interactable());
            // The loading text is hidden through its alpha, whereas the terms label above is
            // switched off as a node.
            EXPECT_EQ(Overlay("/LoadingLabel").GetComponent<UI::CanvasGroup>()->Alpha(), 0.0f);
            EXPECT_EQ(appearances, 1);
        } else {
            EXPECT_EQ(appearances, 2);
        }
        appear.Disconnect();
        app.reset();
    }
}

TEST_F(Preloading, TheUpdateButtonOpensTheStorePage) {
    Dialogs::Testing::StandInOpener standIn;
    ::setenv(Dialogs::UrlOpener::ProgramVariable, standIn.Program().c_str(), 1);
    level = 3;
    scripted = true;
    Start();
    ::unsetenv(Dialogs::UrlOpener::ProgramVariable);
    updates->answer.SetResult(UpdatesState::Required);
    Run(0.1);
    // Shortly after the answer the button is still invisible, and it must not catch clicks meant
    // for what lies behind it.
    EXPECT_EQ(Overlay("/UpdateButton").GetComponent<UI::CanvasGroup>()->Alpha(), 0.0f) << "hidden until asked";
    EXPECT_FALSE(Overlay("/UpdateButton").GetComponent<UI::CanvasGroup>()->BlocksRaycasts());
    // Gives the button time to appear; a click before that would not reach it.
    Run(2.5);
    ASSERT_TRUE(app->Events().Click("/UI/PreloaderOverlay/UpdateButton"));
    Run(0.1);
    app->Opener().WaitForChildren();
    EXPECT_EQ(standIn.Arguments(), (std::vector<std::string>{"1", "[market://details?id=com.tidewell.game]"}));
}

}  // namespace
}  // namespace Tidewell
