// The lobby's developer panel in the real lobby: the developer flag read once, the overlay buttons and the
// tabs driven by the pointer, the setters, the window buttons, the test exception and the cache deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "commerce/Offers/OfferWindowOptions.h"
#include "core/Player/Player.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Windows/WindowSignals.h"
#include "devtools/Panels/FPSMeter.h"
#include "devtools/Panels/GUIAudioTool.h"
#include "devtools/Panels/LobbyDevTool.h"
#include "lobby/DailyBonus/DailyBonusWindowOptions.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/GraphicRaycaster.h"
#include "tests/devtools/DevPanelFixture.h"
#include "tests/lobby/LobbyFixture.h"

namespace Tidewell::Testing {
namespace {

// Runs the real lobby with its developer panel and checks what the panel does to the profile,
// preferences, clock, windows, sound inspector and data folder. StartAsDeveloper comes first in
// each test: it sets the profile's flag while the project is being set up, waits for the lobby,
// then records pushed windows. Some tests go through the pointer, where CP shows the overlays and
// CHEAT opens the main panel; others call the panel's methods directly. Panel and the window
// recorder depend on the lobby being loaded.
class LobbyDevToolTest : public LobbyFixture {
protected:
    // The lobby with a developer profile: the flag is set as the role lookup would, whether or not the profile
    // has loaded when the lobby's container is made.
    void StartAsDeveloper(bool developer = true) {
        target = Render::RenderTarget::Offscreen;
        // The callback gets the project's container, so the flag is set before the lobby's panel
        // can read it. It is set again on the loaded signal, because loading may replace what was
        // written to the profile.
        Start([this, developer](Inject::Container& project) {
            player->CheatPanel = developer;
            loaded = project.Resolve<PlayerProfileLoadedSignal>()->Subscribe(
                [this, developer] { player->CheatPanel = developer; });
        });
        ASSERT_TRUE(Loaded("Lobby"));
        // The push signal is resolved from the lobby's container, so the lobby must be loaded by
        // now.
        pushes = Lobby().Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, std::shared_ptr<WindowOptions> options) {
                // Name and options are stored in the same call, so pushed.back() and lastOptions
                // describe the same push.
                pushed.push_back(type.Name());
                lastOptions = std::move(options);
            });
    }
    // The handlers capture this and must be gone before the base fixture shuts the program down,
    // when signals may still fire.
    void TearDown() override {
        loaded.Disconnect();
        pushes.Disconnect();
        LobbyFixture::TearDown();
    }
    DevTools::LobbyDevTool& Panel() {
        Engine::Node* node = app->GetRuntime().Scenes().Find("/UI/DevTool");
        EXPECT_NE(node, nullptr);
        return *node->GetComponent<DevTools::LobbyDevTool>();
    }
    // The order matters: CHEAT is clicked only once CP has made the overlays active. The helper
    // returns void because the ASSERT macros leave the function they stand in with a plain return.
    void OpenPanel() {
        ASSERT_TRUE(ClickControl(*app, "CP"));
        ASSERT_TRUE(Panel().CheatPanelsActive());
        ASSERT_TRUE(ClickControl(*app, "CHEAT"));
        ASSERT_TRUE(Panel().MainPanelActive());
    }
    // Reads the raycaster on the scene's interface root, which picks the elements under the
    // pointer. While it is off, taps cannot reach the lobby's own buttons.
    bool SceneRaycasterOn() {
        Engine::Node* ui = app->GetRuntime().Scenes().Find("/UI");
        return ui->GetComponent<UI::GraphicRaycaster>()->Enabled();
    }

    Engine::Connection loaded, pushes;
    std::vector<std::string> pushed;
    std::shared_ptr<WindowOptions> lastOptions;
};

TEST_F(LobbyDevToolTest, WithoutTheFlagNothingIsDrawnForTheWholeScene) {
    StartAsDeveloper(false);
    EXPECT_FALSE(Panel().Available());
    EXPECT_FALSE(Panel().Enabled());
    // Taken after the lobby has started, as the reference for showing that an unavailable panel
    // leaves the global interface state alone.
    const float fontScale = ImGui::GetIO().FontGlobalScale;
    // A flag that comes later counts from the next lobby's panel only.
    player->CheatPanel = true;
    Run(0.5);
    EXPECT_FALSE(WindowShown("##cp"));
    EXPECT_FALSE(FindControl(*app, "CP").has_value());
    EXPECT_EQ(ImGui::GetIO().FontGlobalScale, fontScale);  // the skin was not touched
    // A switch from the lobby to the lobby builds the scene anew, and with it a new panel that
    // reads the flag, now true.
    Lobby().Resolve<Game::SwitchToLobbySignal>()->Fire(LobbySceneOptions{});
    Run(3);
    ASSERT_TRUE(Loaded("Lobby"));
    EXPECT_TRUE(Panel().Available());
    EXPECT_TRUE(WindowShown("##cp"));
}

TEST_F(LobbyDevToolTest, OverlaysAndEveryTabOverTheLobby) {
    StartAsDeveloper();
    ASSERT_TRUE(Panel().Available());
    // 1280 pixels high: the skin is scaled by 1280 / 768.
    EXPECT_FLOAT_EQ(Panel().Koeff(), 1280.0F / 768.0F);
    Run(0.5);
    Shot(*app, "lobby-closed.png");
    ASSERT_TRUE(ClickControl(*app, "CP"));
    EXPECT_TRUE(Panel().CheatPanelsActive());
    Shot(*app, "lobby-overlays.png");
    ASSERT_TRUE(ClickControl(*app, "CHEAT"));
    ASSERT_TRUE(Panel().MainPanelActive());
    EXPECT_EQ(Panel().CurrentTabIndex(), 0);
    EXPECT_FALSE(SceneRaycasterOn());  // taps on the panel do not reach the lobby
    for (int tab = 0; tab < 8; ++tab) {
        Panel().SetCurrentTabIndex(tab);
        app->GetRuntime().RunFrames(2);
        Shot(*app, "lobby-tab" + std::to_string(tab) + ".png");
    }
    // The loop left tab 7 current, so arriving at index 2 shows that the click on the label
    // changed the tab.
    ASSERT_TRUE(ClickControl(*app, "Ивенты"));
    EXPECT_EQ(Panel().CurrentTabIndex(), 2);
    ASSERT_TRUE(ClickControl(*app, "Выход"));
    EXPECT_FALSE(Panel().MainPanelActive());
    EXPECT_TRUE(SceneRaycasterOn());
    ASSERT_TRUE(ClickControl(*app, "CHEAT"));
    EXPECT_EQ(Panel().CurrentTabIndex(), 2);  // the tab stays for the next opening
}

TEST_F(LobbyDevToolTest, TheTestExceptionIsLoggedAndTheLoopGoesOn) {
    StartAsDeveloper();
    OpenPanel();
    // Opened before the click, so that the error logged while the button is handled is captured.
    Engine::LogCapture log(Engine::LogLevel::Error);
    ASSERT_TRUE(ClickControl(*app, "Бросить"));
    EXPECT_TRUE(log.Contains("Test exception")) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(app->GetRuntime().QuitRequested());
    // The interface's stack was closed: the panel goes on answering.
    Run(0.5);
    ASSERT_TRUE(ClickControl(*app, "Выход"));
    EXPECT_FALSE(Panel().MainPanelActive());
}

TEST_F(LobbyDevToolTest, SettersKeepToWhatTheyAccept) {
    StartAsDeveloper();
    auto& panel = Panel();
    int cheaterFired = 0;
    auto cheater = Project().Resolve<PlayerCheaterUpdateSignal>()->Subscribe([&](bool) { ++cheaterFired; });
    const int level = player->Level;
    const int savesBefore = saveCount;
    // Level 0 and the four negative values are refused. The level is compared directly; for the
    // others the unchanged save count is the evidence, since a refused value must not cause a
    // save.
    panel.SetPlayerLevel(0);
    panel.SetPlayerCohort(-1);
    panel.SetPlayerHealth(-3);
    panel.SetPlayerHardCurrency(-5);
    panel.SetPlayerBoostersAmount(Game::BoosterType::Bomb, -1);
    EXPECT_EQ(player->Level, level);
    EXPECT_EQ(saveCount, savesBefore);
    // The whole amount is booked as promo currency: 500 promo and 0 real, with HardCurrency()
    // reading 500.
    panel.SetPlayerHardCurrency(500);
    EXPECT_EQ(player->HardCurrency(), 500);
    EXPECT_EQ(player->PromoHardCurrency, 500);
    EXPECT_EQ(player->RealHardCurrency, 0);
    // Too large a league is not refused like the values above but cut down to LeagueMax.
    panel.SetPlayerLeague(100000);
    EXPECT_EQ(player->League, player->Settings().LeagueMax);
    // A fresh baseline, because the accepted setters above may have saved too. The cheater setter
    // must add exactly one save and one signal.
    const int savesBeforeCheater = saveCount;
    panel.SetPlayerCheater(true);
    EXPECT_TRUE(player->Cheater);
    EXPECT_EQ(cheaterFired, 1);
    EXPECT_EQ(saveCount, savesBeforeCheater + 1);
    // The clock: a day back moves the game clock, not the device's.
    auto clock = Project().Resolve<IRealTime>();
    // Both clocks are read before the shift. The tolerance of 2 in the checks below allows for the
    // seconds that may pass between the two readings.
    const int now = clock->Now(), local = clock->LocalTime();
    panel.SetTimeOffset(-86400);
    EXPECT_NEAR(clock->Now(), now - 86400, 2);
    EXPECT_NEAR(clock->LocalTime(), local, 2);
    // Puts the game clock back, so the rest of the test runs without the shift of a day.
    panel.SetTimeOffset(0);
    // Nothing scheduled: five lines of "не запланировано".
    app->Preferences().DeleteKey("daily_bonus_notif_time");
    app->Preferences().DeleteKey("refill_lives_notif_time");
    app->Preferences().DeleteKey("retantion_notif_times");
    EXPECT_EQ(panel.NotificationLines(), std::vector<std::string>(5, " - не запланировано"));
}

TEST_F(LobbyDevToolTest, LobbyValuesAndWindowButtons) {
    StartAsDeveloper();
    auto& panel = Panel();
    const ApplicationSettings& settings = player->Settings();
    struct Case {
        int level, lastShown, expected;
    };
    // Countdowns against the shipped settings' minimum level and frequency.
    const int min = settings.RateUsMinLevel, frequency = settings.RateUsShowFrequency;
    // With a minimum of 10 and a frequency of 5, say: level 12 with nothing shown yet gives 5 - 2
    // % 5 = 3; level 8 gives the 2 levels missing to the minimum; level 12 with the window last
    // shown at 12 gives the full 5.
    for (const Case& c :
         {Case{min + 2, 0, frequency - 2 % frequency}, Case{min - 2, 0, 2}, Case{min + 2, min + 2, frequency}}) {
        player->Level = c.level;
        player->LastLevelShowRateUs = c.lastShown;
        EXPECT_EQ(panel.RateUsCountdown(), c.expected) << c.level;
    }
    // Choosing bag 2 leaves only the bags before it marked as used, so {1, 2, 3} becomes {1}: bag
    // 2 itself and the later bag 3 are open again.
    player->DailyBonusUsedBags = {1, 2, 3};
    panel._dailyBonusCurrentBag = 2;
    panel.SetDailyBonusBag();
    EXPECT_EQ(player->DailyBonusUsedBags, std::vector<int>{1});
    EXPECT_EQ(panel.GetStringDailyBonusUsesBags(), "1");
    player->DailyBonusUsedBags = {1, 2};
    EXPECT_EQ(panel.GetStringDailyBonusUsesBags(), "1, 2");

    // The welcome-back timer: absent, the full timeout; "Apply" with 60 leaves a minute.
    app->Preferences().DeleteKey("last_game_time");
    EXPECT_EQ(panel.GetWelcomeBackBonusTime(), settings.WelcomeBackBonusTimeout);
    panel._welcomeBackBonusTime = 60;
    panel.SetWelcomeBackBonusTime();
    EXPECT_EQ(panel.GetWelcomeBackBonusTime(), 60);

    // With the player's offer at 0, the window must still be given an offer to show: the options
    // carry OfferId 1.
    player->Offer = 0;
    ASSERT_TRUE(panel.OpenWindow(0));
    EXPECT_EQ(pushed.back(), "OfferWindow");
    EXPECT_EQ(std::dynamic_pointer_cast<Offers::OfferWindowOptions>(lastOptions)->OfferId, 1);
    // The options carry the panel's day less one: day 3 on the panel becomes CurrentDay 2.
    panel._dailyBonusCurrentDay = 3;
    ASSERT_TRUE(panel.OpenWindow(6));
    EXPECT_EQ(pushed.back(), "DailyBonusWindow");
    EXPECT_EQ(std::dynamic_pointer_cast<Meta::DailyBonusWindowOptions>(lastOptions)->CurrentDay, 2);
    EXPECT_FALSE(panel.OpenWindow(8));  // the booster introduction is not built yet
}

TEST_F(LobbyDevToolTest, WindowsOpenedFromTheWindowsTab) {
    StartAsDeveloper();
    OpenPanel();
    Panel().SetCurrentTabIndex(5);
    app->GetRuntime().RunFrames(2);
    // The button's label on the windows tab, the type name its push must carry, and the file for
    // the picture.
    struct Case {
        const char* button;
        const char* window;
        const char* shot;
    };
    for (const Case& c : {Case{"Бонус за возвращение", "WelcomeBackWindow", "lobby-window-welcomeback.png"},
                          Case{"Окно RateUs", "RateUsWindow", "lobby-window-rateus.png"},
                          Case{"Тест-окно Сonfirm", "ConfirmWindow", "lobby-window-confirm.png"},
                          Case{"Окно ежедневный бонус", "DailyBonusWindow", "lobby-window-dailybonus.png"}}) {
        // On the first pass OpenPanel has left the panel open. On later passes the previous button
        // has closed it, and CHEAT alone reopens it because the overlays are still active.
        if (!Panel().MainPanelActive()) {
            ASSERT_TRUE(ClickControl(*app, "CHEAT"));
        }
        Panel().SetCurrentTabIndex(5);
        app->GetRuntime().RunFrames(2);
        ASSERT_TRUE(ClickControl(*app, c.button)) << c.button;
        EXPECT_FALSE(Panel().MainPanelActive());  // each button closes the panel
        ASSERT_FALSE(pushed.empty());
        EXPECT_EQ(pushed.back(), c.window);
        Run(1.0);
        Shot(*app, c.shot);
        // The default key names no window type. The pop and the second after it clear the window
        // away, so the next case starts from the bare lobby and its click is not caught by an old
        // window.
        Lobby().Resolve<PopWindowSignal>()->Fire(WindowTypeKey{});
        Run(1.0);
    }
}

TEST_F(LobbyDevToolTest, FrameRateAndSoundInspector) {
    StartAsDeveloper();
    Engine::Node* node = app->GetRuntime().Scenes().Find("/UI/DevTool");
    auto* meter = node->GetComponent<DevTools::FPSMeter>();
    ASSERT_TRUE(meter->Enabled());
    // Long enough for the meter to have counted over a full second before its value is read.
    Run(2.5);
    EXPECT_NEAR(meter->Shown(), Engine::Time::TargetFrameRate(), 1);
    // At time scale 4 a second of game time is a quarter of a real one.
    Engine::Time::SetTimeScale(4);
    Run(1.5);
    // With a target of 60 frames the meter would show 15: at scale 4 a second of game time passes
    // in a quarter of the frames.
    EXPECT_NEAR(meter->Shown(), Engine::Time::TargetFrameRate() / 4.0, 1);
    // The scale is global to the engine, so it is restored for the rest of this test and for the
    // tests after it.
    Engine::Time::SetTimeScale(1);

    // On the project's root object, beside the audio player's sources.
    DevTools::GUIAudioTool* inspector = nullptr;
    const Engine::Scene& persistent = app->GetRuntime().Scenes().PersistentScene();
    // The inspector is not under the lobby's panel node, so the roots of the persistent scene are
    // searched one by one; the loop ends at the first root that has it.
    for (std::size_t i = 0; i < persistent.RootCount() && inspector == nullptr; ++i)
        inspector = persistent.Root(i).GetComponent<DevTools::GUIAudioTool>();
    ASSERT_NE(inspector, nullptr);
    app->GetRuntime().RunFrames(2);
    EXPECT_TRUE(inspector->Lines().empty());
    // The tool lists nothing until it is switched on. Then it must show one line for each enabled
    // audio source on its own node, and the second toggle empties the list again.
    Panel().ToggleAudioTool();
    app->GetRuntime().RunFrames(2);
    std::size_t enabled = 0;
    for (auto* source : inspector->GetNode().GetComponents<Sound::AudioSource>()) enabled += source->Enabled() ? 1 : 0;
    EXPECT_EQ(inspector->Lines().size(), enabled);
    Shot(*app, "lobby-sounds-fps.png");
    Panel().ToggleAudioTool();
    app->GetRuntime().RunFrames(2);
    EXPECT_TRUE(inspector->Lines().empty());
}

TEST_F(LobbyDevToolTest, DeleteCacheKeepsThePaymentAndAnalyticsQueues) {
    StartAsDeveloper();
    const auto folder = data.Path();
    // The queues' files as the run made them; the rows' ids are what must survive (the queues go on writing).
    // A database's rows, with those still in its write-ahead log.
    auto ids = [](const std::filesystem::path& file) {
        std::vector<std::string> found;
        static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        for (const auto& part : {file, std::filesystem::path(file.string() + "-wal")}) {
            // If there is no log file beside the database, the stream yields no bytes and the part
            // adds no ids.
            std::ifstream in(part, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), uuid); it != std::sregex_iterator(); ++it)
                found.push_back(it->str());
        }
        return found;
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> queues;
    for (const std::string& name : DevTools::LobbyDevTool::KeptDataFiles()) {
        // The lock file holds no rows, and names with a hyphen are skipped because ids already
        // reads the "-wal" file together with its database.
        if (name == Engine::Folders::LockFileName || name.find('-') != std::string::npos) continue;
        const auto file = folder / name;
        // A queue that has not made its file during the run gets one with a single fixed id, so
        // its survival can be checked as well.
        if (!std::filesystem::exists(file)) std::ofstream(file) << "00000000-0000-4000-8000-000000000000";
        queues.emplace_back(name, ids(file));
    }
    // Without this count an empty or shortened list would let the loop below pass while checking
    // less.
    ASSERT_EQ(queues.size(), 3U);
    // A folder with a file in it and a single file, neither on the kept list: both must be gone
    // afterwards.
    std::filesystem::create_directories(folder / "levels");
    std::ofstream(folder / "levels" / "cached.json") << "{}";
    std::ofstream(folder / "events_manifest.json") << "[]";
    // Gives the profile a change that a save during the quit could write back.
    player->Level = 9;
    Panel().DeleteCache();
    EXPECT_TRUE(app->GetRuntime().QuitRequested());
    Stop();  // the program ends: the quit's profile save must not bring the profile back
    std::size_t rows = 0;
    for (const auto& [name, before] : queues) {
        ASSERT_TRUE(std::filesystem::exists(folder / name)) << name;
        const auto after = ids(folder / name);
        // The check runs one way only: each id from before must still be there, while ids added
        // since are allowed.
        for (const auto& id : before)
            EXPECT_NE(std::find(after.begin(), after.end(), id), after.end()) << name << " " << id;
        rows += before.size();
    }
    EXPECT_GT(rows, 0U);  // the analytics queues held reports not yet sent
    EXPECT_FALSE(std::filesystem::exists(folder / "levels"));
    EXPECT_FALSE(std::filesystem::exists(folder / "events_manifest.json"));
    const auto store = folder / Engine::PreferenceStore::DefaultFileName;
    // The store may be absent, or written again during the quit with other keys. Either is
    // accepted as long as it holds no "user_state".
    if (std::filesystem::exists(store)) {
        // A second store opened on the file shows what is on disk, not what the running program
        // held in memory.
        Engine::PreferenceStore reread(store);
        EXPECT_FALSE(reread.HasKey("user_state"));
    }
}

}  // namespace
}  // namespace Tidewell::Testing

namespace Tidewell::Testing {
namespace {

// The editor replaces the lobby instead of opening over it, so both halves are checked: the editor
// is loaded and the lobby is not.
TEST_F(LobbyDevToolTest, TheEditorTabOpensTheLevelEditor) {
    StartAsDeveloper();
    OpenPanel();
    Panel().SetCurrentTabIndex(7);
    app->GetRuntime().RunFrames(2);
    ASSERT_TRUE(ClickControl(*app, "Открыть редактор"));
    // Loading takes a varying number of frames. The loop stops as soon as the scene is there and
    // gives up after 300, leaving the failure to the check below.
    for (int frame = 0; frame < 300 && !Loaded("LevelEditor"); ++frame) app->GetRuntime().RunFrames(1);
    EXPECT_TRUE(Loaded("LevelEditor"));
    EXPECT_FALSE(Loaded("Lobby"));
}

}  // namespace
}  // namespace Tidewell::Testing
