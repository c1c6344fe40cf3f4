/*
 * Runs the whole program on a private data folder and a private copy of the assets, and checks how
 * the profile is loaded, saved and changed by the lobby's commands. Two runs on the same data
 * folder stand for two launches, so whatever the second one finds must have come through the
 * preference file. The settings check is tested both by itself and through a start that must fail
 * on edited settings. The command tests add a child container of the running program and record
 * the signals they hear, in order. Saved text is read through a newly opened store, which sees the
 * file and not the program's memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commerce/BuyLivesCommand.h"
#include "core/Player/IPlayerProfile.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Player/UpdateUserProfileCommand.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/SettingsCheck.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Startup/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Container.h"
#include "platform/json/Json.h"
#include "tests/core/TestApplication.h"
#include "tests/support/TempFolder.h"

namespace Tidewell {
namespace {

namespace fs = std::filesystem;

// The program on a data folder of its own, over a copy of the built assets the test may change.
class ProfileStartup : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The data folder is created here, while the recursive copy creates the assets folder
        // itself.
        fs::create_directories(data);
        fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
    }
    void TearDown() override { Engine::Log::SetConsole(true); }

    // One launch of the program. It returns the application even when the start failed, so callers
    // ask Failed() themselves, and the six frames let the work begun by Start() come to its end.
    std::unique_ptr<Application> Run() {
        ApplicationOptions options;
        options.DataFolder = data;
        options.AssetsFolder = assets;
        options.Timing = Engine::TimingMode::Virtual;
        auto app = std::make_unique<Application>(options);
        app->Start();
        app->GetRuntime().RunFrames(6);
        return app;
    }
    void EditApplicationSettings(const std::string& key, Json::Value value) {
        const fs::path file = assets / "Config" / "Application.json";
        std::stringstream text;
        // The input stream is a temporary and closed when this statement ends, so the same file
        // can be opened for writing below.
        text << std::ifstream(file).rdbuf();
        Json::Value document;
        ASSERT_TRUE(Json::Read(text.str(), document));
        // Replaces one top-level key and keeps all the others as delivered, so a start that fails
        // does so because of this key.
        document[key] = std::move(value);
        std::ofstream(file) << Json::Write(document);
    }

    // Must stay above the two paths: members are initialised in the order of their declaration,
    // and both are built from this folder.
    TestKit::TempFolder root{"profile-start"};
    fs::path data = root.Path() / "data";
    fs::path assets = root.Path() / "assets";
};

TEST_F(ProfileStartup, TheStartLoadsTheProfileAndASaveKeepsItForTheNextRun) {
    {
        // The inner block destroys this application before the second run opens the same data
        // folder.
        auto app = Run();
        ASSERT_FALSE(app->Failed());
        auto& project = *app->Project().GetContainer();
        auto player = project.Resolve<Player>();
        EXPECT_EQ(player->Level, 1);
        EXPECT_TRUE(player->New);
        EXPECT_FALSE(player->SelfName.empty());
        auto profile = project.Resolve<IPlayerProfile>();
        EXPECT_EQ(profile->Id(), player->Id);
        EXPECT_TRUE(profile->New());
        player->Level = 12;
        player->AccrueHardCurrency(5);
        project.Resolve<SavePlayerProfileSignal>()->Fire();
        // A second store opened while the program still runs. It finds the new level only if the
        // save has reached the file by the time Fire() returns.
        Engine::PreferenceStore stored(data / Engine::PreferenceStore::DefaultFileName);
        EXPECT_NE(stored.GetString("user_state").find("\"Level\":12"), std::string::npos)
            << "the text is on disk when the firing ends";
    }
    auto app = Run();
    auto player = app->Project().GetContainer()->Resolve<Player>();
    EXPECT_EQ(player->Level, 12);
    // A profile read back from the store is neither new nor filled from the defaults, even though
    // the same settings are in place.
    EXPECT_FALSE(player->New);
    EXPECT_FALSE(player->DefaultStateLoaded);
}

TEST_F(ProfileStartup, SettingsThatWouldDivideByZeroOrPickFromNothingStopTheStart) {
    struct Case {
        const char* key;
        Json::Value value;
    };
    const Case cases[] = {{"MovesPerChest", 0},
                          {"HealthRepairTimeout", 0},
                          {"MovesChestReward", Json::Value::MakeArray()},
                          {"DailyBonuses", Json::Value::MakeArray()},
                          {"DefaultPlayerFirstNames", Json::Value::MakeArray()},
                          {"DefaultPlayerLastNames", Json::Value::MakeArray()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Fresh assets for each case; otherwise the bad value of an earlier case would remain and
        // could be the one reported.
        fs::remove_all(assets);
        fs::copy(TIDEWELL_ASSETS_DIR, assets, fs::copy_options::recursive);
        EditApplicationSettings(c.key, c.value);
        Engine::LogCapture log(Engine::LogLevel::Error);
        auto app = Run();
        EXPECT_TRUE(app->Failed());
        // One error and no more, and an ASSERT because the lines below index the first entry. That
        // line must name both the key and the settings file.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(c.key), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find("Config/Application"), std::string::npos) << log.Lines()[0];
    }
}

TEST(SettingsCheck, TheDeliveredValuesPass) {
    ApplicationSettings settings;
    // Settings as constructed do not pass; the lines up to the next check fill in what is
    // required.
    EXPECT_FALSE(SettingsCheck::Check(settings));
    settings.MovesPerChest = 30;
    settings.HealthRepairTimeout = 1800;
    settings.MovesChestReward.emplace_back();
    // A bag needs one reward for each of the seven days, not merely to exist.
    settings.DailyBonuses.emplace_back().Rewards.resize(DailyBonus::Days);
    settings.DefaultPlayerFirstNames = {"A"};
    settings.DefaultPlayerLastNames = {"B"};
    EXPECT_TRUE(SettingsCheck::Check(settings));
    // Shows that the limit rejects negative values as well as 0, and that the message carries the
    // value found.
    settings.MovesPerChest = -1;
    EXPECT_EQ(SettingsCheck::Check(settings).Error(), "MovesPerChest must be above 0, not -1");
}

// The daily-bonus window and its commands pick a day's reward and a threshold's reward by position.
TEST(SettingsCheck, DailyBonusListsMustMatchTheirPositions) {
    ApplicationSettings valid;
    valid.MovesPerChest = 30;
    valid.HealthRepairTimeout = 1800;
    valid.MovesChestReward.emplace_back();
    valid.DefaultPlayerFirstNames = {"A"};
    valid.DefaultPlayerLastNames = {"B"};
    for (int id : {1, 2}) {
        DailyBonus& bag = valid.DailyBonuses.emplace_back();
        bag.Id = id;
        bag.Rewards.resize(DailyBonus::Days);
    }
    // Thresholds and additional rewards belong together by index: 7 goes with entry 0 and 14 with
    // entry 1.
    valid.DailyBonusesAdditionalPoints = {7, 14};
    valid.DailyBonusesAdditionals.resize(2);
    // Two valid boosters here put the one added by the last case at index 2, as its message
    // expects.
    valid.DailyBonusesAdditionals[1].Boosters = {"Bomb", "Joker"};
    // The base must pass, so that each failure below is owed to the single edit of its case.
    ASSERT_TRUE(SettingsCheck::Check(valid));

    struct Case {
        const char* what;
        std::function<void(ApplicationSettings&)> edit;
        const char* error;
    };
    // The messages give positions counted from 0 and the expected size before the one found.
    // Adding the threshold 21 makes three thresholds for two rewards, hence "(3), not 2"; adding a
    // reward instead gives "(2), not 3".
    const Case cases[] = {
        {"a short bag", [](ApplicationSettings& s) { s.DailyBonuses[1].Rewards.resize(6); },
         "DailyBonuses[1].Rewards must hold 7 entries, not 6"},
        {"a long bag", [](ApplicationSettings& s) { s.DailyBonuses[0].Rewards.resize(8); },
         "DailyBonuses[0].Rewards must hold 7 entries, not 8"},
        {"a threshold without its reward", [](ApplicationSettings& s) { s.DailyBonusesAdditionalPoints.push_back(21); },
         "DailyBonusesAdditionals must hold one entry per threshold of DailyBonusesAdditionalPoints (3), not 2"},
        {"a reward without its threshold", [](ApplicationSettings& s) { s.DailyBonusesAdditionals.emplace_back(); },
         "DailyBonusesAdditionals must hold one entry per threshold of DailyBonusesAdditionalPoints (2), not 3"},
        {"a threshold of 0", [](ApplicationSettings& s) { s.DailyBonusesAdditionalPoints[0] = 0; },
         "DailyBonusesAdditionalPoints[0] must be above 0, not 0"},
        {"a day's booster that is none",
         [](ApplicationSettings& s) {
             // Booster names are matched with their case: "Bomb" at index 0 passes and "bomb" at
             // index 1 is the one reported.
             s.DailyBonuses[1].Rewards[3].Boosters = {"Bomb", "bomb"};
         },
         "DailyBonuses[1].Rewards[3].Boosters[1] must name a booster, not \"bomb\""},
        {"an additional booster that is none",
         [](ApplicationSettings& s) { s.DailyBonusesAdditionals[1].Boosters.push_back("Hammer"); },
         "DailyBonusesAdditionals[1].Boosters[2] must name a booster, not \"Hammer\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case edits a copy, so the edits do not add up.
        ApplicationSettings settings = valid;
        c.edit(settings);
        const Json::Result checked = SettingsCheck::Check(settings);
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.Error(), c.error);
    }
}

// The lobby's commands, made in a scene container of the running program.
class ProfileCommands : public ProfileStartup {
protected:
    void SetUp() override {
        ProfileStartup::SetUp();
        app = Run();
        ASSERT_FALSE(app->Failed());
        // A child of the project container: commands made in it get the program's own player and
        // signals, and a save fired here reaches the program's real saving.
        scene = std::make_unique<Inject::Container>(*app->Project().GetContainer(), "lobby");
        player = scene->Resolve<Player>();
        // The subscriptions write into one shared list, so a test can compare the order across
        // different signals.
        connections.push_back(scene->Resolve<HardCurrencyUpdateSignal>()->Subscribe(
            [this](int total) { heard.push_back("currency " + std::to_string(total)); }));
        connections.push_back(scene->Resolve<ItemBoughtSignal>()->Subscribe([this] { heard.push_back("bought"); }));
        connections.push_back(
            scene->Resolve<SavePlayerProfileSignal>()->Subscribe([this] { heard.push_back("save"); }));
        // Health is noted in whole tenths with the rest cut off, so 3.0 becomes "health 30" and a
        // tiny refill by the wall clock does not change the text.
        connections.push_back(scene->Resolve<PlayerHealthUpdateSignal>()->Subscribe(
            [this](float health) { heard.push_back("health " + std::to_string(static_cast<int>(health * 10))); }));
    }
    void TearDown() override {
        // The order runs from the dependent to what it depends on: subscriptions, then the child
        // container, then the program that owns its parent, and last the base class.
        connections.clear();
        scene.reset();
        app.reset();
        ProfileStartup::TearDown();
    }
    void Buy(int fifths) { scene->Instantiate<BuyLivesCommand>()->Execute(fifths); }
    std::string Stored() const {
        Engine::PreferenceStore stored(data / Engine::PreferenceStore::DefaultFileName);
        return stored.GetString("user_state");
    }

    std::unique_ptr<Application> app;
    std::unique_ptr<Inject::Container> scene;
    std::shared_ptr<Player> player;
    std::vector<std::string> heard;
    std::vector<Engine::Connection> connections;
};

TEST_F(ProfileCommands, LivesCostAFifthOfThePricePerFifthAndStopAtTheMaximum) {
    // Ends any unlimited lives first, because nothing is sold while they last.
    player->InfinityLivesEndTime = 0;
    player->SetHealth(1);
    // The whole balance is put on the promo side, so the total is known and the stored
    // PromoHardCurrency must show the entire charge.
    player->PromoHardCurrency = 150;
    player->RealHardCurrency = 0;
    Buy(2);  // LivesPrice 100 in the delivered settings: 40 for two fifths
    EXPECT_EQ(player->HardCurrency(), 110);
    EXPECT_NEAR(player->Health(), 3, 0.01f);  // the wall clock may refill a few seconds' worth
    // The currency is announced first and the health last, after the save. The SetHealth() call
    // above leaves no entry, so setting the health directly fires no signal here.
    EXPECT_EQ(heard, (std::vector<std::string>{"currency 110", "bought", "save", "health 30"}));
    EXPECT_NE(Stored().find("\"PromoHardCurrency\":110"), std::string::npos);
    // Five fifths cost the full 100, which leaves 10 of 110. Health would go from 3 to 8 and is
    // cut back to 5.
    Buy(5);
    EXPECT_EQ(player->HardCurrency(), 10);
    EXPECT_FLOAT_EQ(player->Health(), 5) << "cut back to the maximum";
}

TEST_F(ProfileCommands, NothingIsChargedForFullOrUnlimitedLives) {
    player->PromoHardCurrency = 150;
    player->InfinityLivesEndTime = 0;
    player->SetHealth(5);
    Buy(5);
    EXPECT_EQ(player->HardCurrency(), 150);
    player->SetHealth(2);
    // Health is at 2 here, so it is the unlimited time and not a full bar that stops the purchase.
    player->SetInfinityLivesTime(600);
    Buy(5);
    EXPECT_EQ(player->HardCurrency(), 150);
    // A refused purchase is silent: no currency signal, no health signal and no save.
    EXPECT_TRUE(heard.empty());
}

TEST_F(ProfileCommands, WithoutTheCurrencyNothingChanges) {
    player->InfinityLivesEndTime = 0;
    player->SetHealth(1);
    // One short of the 40 that two fifths cost, which tests the exact edge.
    player->PromoHardCurrency = 39;
    player->RealHardCurrency = 0;
    Buy(2);
    EXPECT_EQ(player->HardCurrency(), 39);
    EXPECT_NEAR(player->Health(), 1, 0.01f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ProfileCommands, AProfileEditIsStoredAsGiven) {
    // An empty name is a valid edit: it replaces the generated name instead of being taken as
    // "leave unchanged".
    scene->Instantiate<UpdateUserProfileCommand>()->Execute({"", "7"});
    EXPECT_EQ(player->SelfName, "");
    EXPECT_EQ(player->SelfAvatar, "7");
    EXPECT_EQ(heard, std::vector<std::string>{"save"});
    // The empty name must also reach the file, or the next run could bring the old one back.
    EXPECT_NE(Stored().find("\"SelfName\":\"\""), std::string::npos);
}

}  // namespace
}  // namespace Tidewell
