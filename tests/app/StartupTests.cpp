/*
 * Starts the whole application in-process on virtual time and checks what a start does frame by
 * frame, and how it fails. The fixture gives each test a temporary folder with a data folder and
 * its own copy of the built-in assets, which a test may damage before it builds an application
 * from them. Tests then step frames by hand and look at the captured log, the project container or
 * the files on disk. Frame counts matter: the project container is null until the third frame
 * ends, so tests that use it run at least that many first.
 */
#include "core/Startup/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioThread.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/SceneContext.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// The two paths are built from the temporary folder, so `root` has to stay declared before them.
struct StartupFixture : ::testing::Test {
    TestKit::TempFolder root{"startup"};
    fs::path data = root / "data";
    fs::path assets = root / "config";

    void SetUp() override {
        fs::create_directories(data);
        fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
        // The switch belongs to the log and not to an application, so TearDown turns it back on
        // for the tests that follow in the same process.
        Engine::Log::SetConsole(false);
    }
    void TearDown() override { Engine::Log::SetConsole(true); }
    // Uses the folders as they are at the call: a test that wants another data folder or damaged
    // assets sets that up first. The application is returned unstarted, which leaves room to
    // register scenes before Start.
    std::unique_ptr<Application> Make() {
        ApplicationOptions options;
        options.DataFolder = data;
        options.AssetsFolder = assets;
        options.Timing = Engine::TimingMode::Virtual;
        return std::make_unique<Application>(options);
    }
    // A fresh copy of the built-in data with one file damaged (removed when `content` is empty), started: the
    // start fails with one error line, which is returned.
    std::string FailedStartWith(const fs::path& file, const std::string& content) {
        // The copy below has no overwrite option and would fail on files that already exist.
        // Clearing the folder first also keeps the damage of one case out of the next.
        fs::remove_all(assets);
        fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
        if (content.empty()) fs::remove(assets / file);
        else std::ofstream(assets / file) << content;
        // Opened before the application is built, so an error logged during construction counts
        // towards the one line too.
        Engine::LogCapture log(Engine::LogLevel::Error);
        auto app = Make();
        app->Start();
        // Past the third frame, at whose end the project starts, so a failure in that step is
        // reached as well.
        app->GetRuntime().RunFrames(5);
        EXPECT_TRUE(app->Failed());
        EXPECT_TRUE(app->GetRuntime().QuitRequested());
        EXPECT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
        // The expectation above does not end the function when it fails, so an empty log still has
        // to be handled here.
        return log.Lines().empty() ? std::string() : log.Lines()[0];
    }
    // The position of the first line that contains `text`, or -1 when none does.
    static std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& text) {
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return it == lines.end() ? -1 : it - lines.begin();
    }
};

TEST_F(StartupFixture, ProjectStartsAfterThreeFramesInItsOrderAndFiresApplicationStartOnce) {
    Engine::LogCapture log(Engine::LogLevel::Info);
    auto app = Make();
    app->Start();
    auto& runtime = app->GetRuntime();
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(app->Project().GetContainer(), nullptr) << "started before the end of the third frame";
    runtime.Step();
    ASSERT_NE(app->Project().GetContainer(), nullptr);
    EXPECT_FALSE(app->Failed());
    runtime.RunFrames(30);

    const auto lines = log.Lines();
    const auto project = IndexOf(lines, "Starting the project container");
    const auto localisation = IndexOf(lines, "starts LocalizationService");
    const auto clock = IndexOf(lines, "starts RealTime");
    const auto command = IndexOf(lines, "starts ApplicationStartSignal -> ConfigureApplicationCommand");
    const auto kernel = IndexOf(lines, "starts ProjectSignalsKernel");
    const auto configured = IndexOf(lines, "Register for notifications");
    const auto preloading = IndexOf(lines, "Starting the Preloading container");
    // A missing line has index -1, which would pass the comparisons below as the earliest of all,
    // so every index is checked first.
    for (auto index : {project, localisation, clock, command, kernel, configured, preloading}) ASSERT_GE(index, 0);
    EXPECT_LT(project, localisation);
    EXPECT_LT(localisation, clock);  // the catalog is in before any start-up command
    EXPECT_LT(clock, command);
    EXPECT_LT(command, kernel);
    EXPECT_LT(kernel, configured);      // the kernel fires ApplicationStartSignal
    EXPECT_LT(configured, preloading);  // the start-up commands ran before the scene's container
    EXPECT_EQ(log.Count("Register for notifications"), 1);
    std::vector<std::string> startCommands;
    for (const auto& line : lines)
        if (line.find("starts ApplicationStartSignal -> ") != std::string::npos) startCommands.push_back(line);
    // Has to be an assertion: the fourth and fifth entries are read next.
    ASSERT_GE(startCommands.size(), 5u);
    EXPECT_NE(startCommands[3].find("InitializePurchaseManagerCommand"), std::string::npos) << startCommands[3];
    EXPECT_NE(startCommands[4].find("LoadPlayerProfileCommand"), std::string::npos) << startCommands[4];

    auto& container = *app->Project().GetContainer();
    EXPECT_TRUE(container.Resolve<ApplicationStartSignal>()->WasFired() ||
                container.Resolve<ApplicationStartSignal>()->ListenerCount() == 0);
    EXPECT_NE(container.TryResolve<IRealTime>(), nullptr);
}

TEST_F(StartupFixture, HeadlessRunOpensAudioInTheBackgroundCapturesOnRequestAndLeavesTheCloseToTheAudioThread) {
    auto app = Make();
    app->Start();
    app->GetRuntime().RunFrames(4);
    // The device is opened on the audio thread, so the checks need both steps: the thread's work
    // finished, then a frame in which the application takes the result.
    Sound::AudioThread::Finish();
    app->GetRuntime().Step();                  // takes the answer
    auto device = Sound::AudioDevice::Open();  // the application's own
    ASSERT_FALSE(device->Opening());
    EXPECT_EQ(device->Driver(), "dummy");
    // Gives up the test's own hold on the device, so that the close checked at the end is the
    // application's to make.
    device.reset();
    EXPECT_TRUE(app->SaveScreenshot(root / "frame.png"));
    EXPECT_TRUE(fs::exists(root / "frame.png"));
    app.reset();
    EXPECT_FALSE(Sound::AudioThread::Running()) << "the audio thread was joined before the video stopped";
    // The close is left to the audio thread, so its work has to be finished before SDL is asked
    // whether audio is still initialised.
    Sound::AudioThread::Finish();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the driver was closed on the audio thread";
}

TEST_F(StartupFixture, PreferencesChangedInAFrameReachTheDiskAtItsEndAndAtTheQuit) {
    auto app = Make();
    app->Start();
    auto& runtime = app->GetRuntime();
    runtime.RunFrames(4);
    // Opens a new store on the file at each call, so it sees what is on disk and not what the
    // application holds in memory; -1 means the key is not there.
    const auto stored = [&](const char* key) {
        return Engine::PreferenceStore(data / Engine::PreferenceStore::DefaultFileName).GetInt(key, -1);
    };
    ASSERT_TRUE(app->Preferences().SetInt("moves", 3));
    // A second change in the same frame: the file is expected to hold 4 after the step, the last
    // value set.
    ASSERT_TRUE(app->Preferences().SetInt("moves", 4));
    EXPECT_EQ(stored("moves"), -1) << "not written inside the frame";
    runtime.Step();
    EXPECT_EQ(stored("moves"), 4);
    // No frame is stepped after this change, so only the application's destruction can write it.
    ASSERT_TRUE(app->Preferences().SetInt("moves", 5));
    app.reset();  // a clean quit
    EXPECT_EQ(stored("moves"), 5);
}

TEST_F(StartupFixture, PauseAndResumeBecomeSignalsInThatOrder) {
    auto app = Make();
    app->Start();
    auto& runtime = app->GetRuntime();
    runtime.RunFrames(4);
    auto& container = *app->Project().GetContainer();
    // Both listeners append to one list, so the comparison at the end checks the order and also
    // that each signal came exactly once.
    std::vector<std::string> heard;
    auto paused = container.Resolve<ApplicationPauseSignal>()->Subscribe([&] { heard.push_back("pause"); });
    auto resumed = container.Resolve<ApplicationUnpauseSignal>()->Subscribe([&] { heard.push_back("resume"); });
    runtime.SetPaused(true);
    runtime.Step();
    runtime.SetPaused(false);
    runtime.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(StartupFixture, PerSceneSignalsStayInTheirSceneAndProjectSignalsReachEveryScene) {
    auto app = Make();
    auto& scenes = app->GetRuntime().Scenes();
    for (const char* name : {"Lobby", "Game"})
        scenes.RegisterScene(name, [](Engine::Scene& scene) {
            // The context goes on the scene's first root node, which is where the Root(0) lookups
            // below expect it.
            scene.CreateNode("Context").AddComponent<Inject::SceneContext>(
                std::vector<Inject::SceneContext::Installer>{});
        });
    Testing::UseBarePreloadingScene(*app);  // the scenes are this test's to load
    app->Start();
    app->GetRuntime().RunFrames(4);
    int extraSeen = 0;
    app->Project().LoadScene("Lobby");
    // The extra installer is passed with this one load: the 7 it binds must resolve in Game and
    // stay unknown to Lobby.
    app->Project().LoadScene("Game", [&](Inject::Container& c) {
        ++extraSeen;
        c.BindInstance(std::make_shared<int>(7));
    });
    app->GetRuntime().RunFrames(2);
    auto* lobby = scenes.GetScene("Lobby")->Root(0).GetComponent<Inject::SceneContext>()->GetContainer();
    auto* game = scenes.GetScene("Game")->Root(0).GetComponent<Inject::SceneContext>()->GetContainer();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(extraSeen, 1);
    EXPECT_EQ(*game->Resolve<int>(), 7);
    EXPECT_EQ(lobby->TryResolve<int>(), nullptr);

    int heardInGame = 0;
    auto c = game->Resolve<HardCurrencyUpdateSignal>()->Subscribe([&](int) { ++heardInGame; });
    lobby->Resolve<HardCurrencyUpdateSignal>()->Fire(10);
    EXPECT_EQ(heardInGame, 0);
    // Compares the instances themselves: a project signal is one object, whichever scene's
    // container resolves it.
    EXPECT_EQ(lobby->Resolve<SceneAppearSignal>(), game->Resolve<SceneAppearSignal>());

    // A fresh scene gets a fresh instance.
    auto before = game->Resolve<HardCurrencyUpdateSignal>();
    scenes.UnloadScene("Game");
    // The unload gets a frame of its own before the same name is loaded again, so the lookup below
    // finds the new scene.
    app->GetRuntime().RunFrames(1);
    app->Project().LoadScene("Game");
    app->GetRuntime().RunFrames(1);
    auto* again = scenes.GetScene("Game")->Root(0).GetComponent<Inject::SceneContext>()->GetContainer();
    EXPECT_NE(again->Resolve<HardCurrencyUpdateSignal>(), before);
}

TEST_F(StartupFixture, BrokenSettingsStopTheStartWithOneErrorNamingTheResource) {
    struct Case {
        std::string file;
        std::string content;  // empty: the file is removed
        std::string expected;
    };
    // Each file is broken in its own way, from missing or cut off in the middle of an array to
    // well-formed JSON with unusable content. The Sounds case is valid JSON that is only too big:
    // 2 << 20 is 2,097,152 spaces, 2,097,154 bytes with the brackets. The expected text is the
    // resource's name, without the file's extension.
    const Case cases[] = {
        {"Game.json", "", "Config/Game"},
        {"Application.json", "{\n  \"MaxHealth\": 5,\n  \"Stats\": [\n", "Config/Application"},
        {"RaceEvent.json", "{\"RewardsByRank\": 12}", "Config/RaceEvent"},
        {"Offers.json", "{}", "Config/Offers"},
        {"Online.json", "{\"timeUrl\": \"http://127.0.0.1/\"}", "Config/Online"},
        {"Sounds.json", "[" + std::string(2 << 20, ' ') + "]", "Config/Sounds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string line = FailedStartWith(fs::path("Config") / c.file, c.content);
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    }
}

// A scene without its layout would play on without an interface: a level with no result window and no way back.
TEST_F(StartupFixture, ABuiltInSceneLayoutThatDoesNotLoadStopsTheStartWithOneErrorNamingTheFile) {
    struct Case {
        std::string file;
        std::string content;  // empty: the file is removed
        std::string expected;
    };
    // The Lobby case is well-formed but refers to a layout that does not exist, so the error has
    // to name that layout and not just the scene's file.
    const Case cases[] = {
        {"Scenes/Game.json", "{\n  \"name\": \"UI\",\n  \"children\": [\n", "Scenes/Game.json: Malformed JSON at line"},
        {"Scenes/Lobby.json", R"({"children": [{"layout": "Layouts/Nowhere"}]})", "Layouts/Nowhere"},
        {"Layouts/Game/Battle.json", "", "Layouts/Game/Battle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string line = FailedStartWith(c.file, c.content);
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the line begins with the text.
        EXPECT_EQ(line.rfind("Start-up failed: Unable to load scene layout ", 0), 0u) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    }
}

// SQLite opens no file whose path is longer than its limit, far below the system's: every database would fail.
TEST_F(StartupFixture, ADataFolderTooLongForTheDatabasesStopsTheStartWithOneError) {
    // Each pass adds a separator and 100 letters, 101 characters: a root of 30 characters grows to
    // 535 in five passes. The length is spread over several folders because file systems commonly
    // limit a single name to 255.
    fs::path deep = root.Path();
    while (deep.native().size() < 520) deep /= std::string(100, 'd');
    Engine::LogCapture log(Engine::LogLevel::Error);
    // Replaces the folder that SetUp created; Make reads the member, so this has to come before
    // it.
    data = deep;
    auto app = Make();
    app->Start();
    app->GetRuntime().RunFrames(5);
    EXPECT_TRUE(app->Failed());
    EXPECT_TRUE(app->GetRuntime().QuitRequested());
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_NE(log.Lines()[0].find("The data folder's path is too long for the game's databases"), std::string::npos)
        << log.Lines()[0];
}

}  // namespace
}  // namespace Tidewell
