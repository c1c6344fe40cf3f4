/*
 * Runs the start-up commands of Tallybird, TWS and the attribution service against real clients on
 * a temporary folder, then reads what ended up in the queues, the preferences and the local
 * attribution SDK. Each Run stands for one launch of the game, and a second Run on the same folder
 * stands for the next launch, sharing the saved rows and flags. The device is offline, so queued
 * rows stay where the tests can read them. The last test leaves the commands out and calls the
 * AppsFlyer logger directly.
 */
#include <gtest/gtest.h>
#include "tests/support/TempFolder.h"

#include <algorithm>

#include "AnalyticsTestClients.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "online/AppsFlyer/InitializeAppsflyerCommand.h"
#include "online/TWSAnalytics/InitializeTWSAnalyticsCommand.h"
#include "online/Tallybird/ActivateTallybirdCommand.h"
#include "online/Tallybird/InitializeTallybirdCommand.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/engine/Log.h"
#include "platform/inject/ProjectContext.h"
#include "platform/json/Json.h"

namespace Tidewell {
namespace {

using namespace Testing;

// The profile model is not built yet: a fixed profile stands in for it.
struct Profile final : IPlayerProfile {
    // The defaults describe a new, honest player who has not paid. Tests change these fields
    // through the shared pointer, and the commands hold the same object, so a change in the middle
    // of a run reaches them too.
    bool cheater = false, isNew = true, nonPayer = true;
    bool Cheater() const override { return cheater; }
    bool New() const override { return isNew; }
    std::string Id() const override { return "77"; }
    int Cohort() const override { return 4; }
    int Level() const override { return 1; }
    int PromoHardCurrency() const override { return 25; }
    // Amounts differ from booster to booster: enum value 0 gives 10, value 1 gives 11.
    int BoosterAmount(Game::BoosterType booster) const override { return 10 + static_cast<int>(booster); }
    bool NonPayer() const override { return nonPayer; }
};

struct Referrer final : IInstallReferrerSource {
    // Empty unless a test fills it in. A bridge with an empty answer is a different case from
    // having no bridge at all.
    std::string referrer;
    std::string InstallReferrer() const override { return referrer; }
};

// Parses the stored text of each queued row, keeping the queue order that the tests index into. A
// row that does not parse fails the test but still takes its place in the list, so later indexes
// do not shift.
std::vector<Json::Value> Rows(const std::vector<Analytics::EventDataRow>& rows) {
    std::vector<Json::Value> values;
    for (const auto& row : rows) {
        Json::Value value;
        EXPECT_TRUE(Json::Read(row.SerializedDictionary, value));
        values.push_back(std::move(value));
    }
    return values;
}

// Holds what outlasts a single launch: the data folder, the settings and the player. Tests set the
// profile up before they build a Run, because the commands read it while they execute.
struct StartupTest : ::testing::Test {
    TestKit::TempFolder folder{"analytics"};
    AnalyticsSettings settings;  // no addresses: uploads fail and rows stay queued
    std::shared_ptr<Profile> profile = std::make_shared<Profile>();

    // One run of the start-up: the two analytics commands, then the attribution command.
    struct Run {
        // Declared first because the members below are built from its parts. Members are destroyed
        // in reverse order, so the commands go before the clients they were given.
        Clients clients;
        std::shared_ptr<Attribution::LocalAttributionSdk> sdkShared =
            std::make_shared<Attribution::LocalAttributionSdk>();
        // Must stay below sdkShared, which it dereferences when it is initialised.
        Attribution::LocalAttributionSdk& sdk = *sdkShared;
        // Not owned here: the component belongs to a node in the runtime of the clients.
        EventLogger::AFManager* afManager = nullptr;
        std::unique_ptr<Tallybird::InitializeTallybirdCommand> tallyCommand;
        std::unique_ptr<TWSAnalytics::InitializeTWSAnalyticsCommand> twsCommand;
        std::unique_ptr<EventLogger::InitializeAppsflyerCommand> afCommand;

        Run(const std::filesystem::path& folder, const AnalyticsSettings& settings, std::shared_ptr<Profile> profile,
            std::shared_ptr<Referrer> referrer = nullptr)
            : clients(folder, settings) {
            // Overrides the reachable state that the Clients constructor has just set.
            clients.device.ForceReachability(Engine::Reachability::NotReachable);
            afManager = &clients.runtime.Scenes()
                             .PersistentScene()
                             .CreateNode("AFManager")
                             .AddComponent<EventLogger::AFManager>(sdkShared);
            auto manager = Inject::Optional<EventLogger::AFManager>(Inject::Unowned(*afManager));
            // A null referrer makes an empty optional, which is how a test asks for a start
            // without a social bridge.
            tallyCommand = std::make_unique<Tallybird::InitializeTallybirdCommand>(
                Inject::Optional<IPlayerProfile>(profile), *clients.tally, manager,
                Inject::Optional<IInstallReferrerSource>(referrer), clients.preferences, clients.device);
            twsCommand = std::make_unique<TWSAnalytics::InitializeTWSAnalyticsCommand>(
                Inject::Optional<IPlayerProfile>(profile), *clients.tws, manager,
                Inject::Optional<IInstallReferrerSource>(referrer), clients.preferences, clients.device);
            afCommand = std::make_unique<EventLogger::InitializeAppsflyerCommand>(
                Inject::Optional<IPlayerProfile>(profile), *afManager, sdk, settings, clients.preferences,
                clients.device);
        }
        // The clients are not registered by this fixture: the commands do it.
        void Start(bool withAttribution = true) {
            // The two analytics commands go first, so they are already in progress when the
            // attribution command starts the service. With withAttribution false the service never
            // reports, and the test has to call the manager itself.
            tallyCommand->Execute();
            twsCommand->Execute();
            if (withAttribution) afCommand->Execute();
            // Six seconds of virtual time let delayed parts of the commands finish without a real
            // wait.
            clients.RunFor(6);
        }
        std::vector<std::string> SentNames() const {
            std::vector<std::string> names;
            for (const auto& e : sdk.SentEvents()) names.push_back(e.Name);
            return names;
        }
    };

    void SetUp() override { Engine::Log::SetConsole(false); }
};

TEST_F(StartupTest, FirstStartOfANewPlayerSendsTheFirstTimeEventsOnceAndTheHardGrantReachesTwsOnce) {
    {
        // The inner block ends this launch completely before the second one opens the same folder.
        Run run(folder, settings, profile);
        run.Start();
        auto tally = Rows(run.clients.tally->QueuedRows());
        std::vector<std::string> types;
        for (const auto& row : tally) types.push_back(row.Find("type")->AsString());
        // The queue order matters below: row 0 is the login, row 1 the install, and the
        // transactions start at row 2.
        EXPECT_EQ(types, (std::vector<std::string>{"login", "install", "transaction", "transaction", "transaction",
                                                   "transaction"}));
        // The SDK was given no conversion data and there is no social bridge, so the source falls
        // back to "organic".
        EXPECT_EQ(tally[1].Find("data")->Find("source")->AsString(), "organic");
        std::vector<int> codes;
        for (std::size_t i = 2; i < tally.size(); ++i)
            codes.push_back(static_cast<int>(tally[i].Find("data")->Find("type")->AsInt()));
        EXPECT_EQ(codes, (std::vector<int>{20, 6, 4, 5}));

        auto tws = Rows(run.clients.tws->QueuedRows());
        // Stops the test here on a wrong count, since tws[0] is read further down.
        ASSERT_EQ(tws.size(), 4u);
        std::vector<std::string> currencies;
        for (const auto& row : tws) {
            EXPECT_EQ(row.Find("subtype")->AsString(), "new_user_promo");
            currencies.push_back(row.Find("currency")->AsString());
        }
        EXPECT_EQ(currencies, (std::vector<std::string>{"HARD", "BOOSTER_POLICE", "BOOSTER_BOMB", "BOOSTER_JOKER"}));
        // This is PromoHardCurrency of the profile. The currency list above has HARD a single
        // time, so the grant was not doubled.
        EXPECT_EQ(tws[0].Find("amount")->AsInt(), 25);
        // This stored flag is what the next launch finds. The profile still says the player is
        // new, so the flag alone holds the first-time events back.
        EXPECT_EQ(run.clients.preferences.GetInt("install_event_sended"), 1);
        EXPECT_EQ(run.SentNames(), (std::vector<std::string>{"af_login", "af_first_open"}));
        // The SDK is given the device id, not the profile id "77".
        EXPECT_EQ(run.sdk.CustomerUserId(), run.clients.device.UniqueId());
    }
    // The next start: the rows from before are still queued, no first-time events are added, login again.
    Run second(folder, settings, profile);
    second.Start();
    EXPECT_EQ(second.clients.tws->QueuedRows().size(), 4u);
    // Six rows from the first launch plus one new login. The login throttle does not reach across
    // launches, although the second start follows within half an hour.
    EXPECT_EQ(second.clients.tally->QueuedRows().size(), 7u);
    // The SDK object is new in each Run, so this list covers the second launch alone.
    EXPECT_EQ(second.SentNames(), (std::vector<std::string>{"af_login"}));
}

TEST_F(StartupTest, InstallSourceComesFromTheAttributionStatusInLowerCaseUnlessASocialBridgeAnswers) {
    struct Case {
        const char* name;
        std::shared_ptr<Referrer> referrer;
        const char* expected;
    };
    auto empty = std::make_shared<Referrer>();
    auto store = std::make_shared<Referrer>();
    store->referrer = "store_ad";
    // Without a bridge the reported "Non-Organic" is used in lower case. With a bridge its own
    // answer decides: an empty one gives "organic" whatever the service reports, and "store_ad" is
    // taken as it is.
    for (const auto& c : std::vector<Case>{{"no bridge", nullptr, "non-organic"},
                                           {"empty referrer", empty, "organic"},
                                           {"referrer", store, "store_ad"}}) {
        SCOPED_TRACE(c.name);
        // Wipes the flags and rows of the case before; otherwise the install event would count as
        // sent and the later cases would queue none.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Run run(folder, settings, profile, c.referrer);
        run.Start(false);
        run.afManager->OnConversionDataSuccess(R"({"af_status":"Non-Organic","is_first_launch":true})");
        run.afManager->OnConversionDataFail("too late");  // the first answer stands
        // Gives the waiting commands a few frames to pick the answer up and queue their events.
        run.clients.runtime.RunFrames(3);
        auto tally = Rows(run.clients.tally->QueuedRows());
        // The same six rows as on a first start: login, install and four transactions.
        ASSERT_EQ(tally.size(), 6u);
        EXPECT_EQ(tally[1].Find("data")->Find("source")->AsString(), c.expected);
    }
}

TEST_F(StartupTest, ACheaterStartsInIgnoreModeButUsesUpTheFlags) {
    // Set before the Run is built, so the commands already see a cheater when they execute.
    profile->cheater = true;
    Run run(folder, settings, profile);
    run.Start();
    EXPECT_TRUE(run.clients.tally->QueuedRows().empty());
    EXPECT_TRUE(run.clients.tws->QueuedRows().empty());
    // The flags are set although nothing was queued, so a player cleared later does not get the
    // first-time events on a later launch.
    EXPECT_EQ(run.clients.preferences.GetInt("install_event_sended"), 1);
    EXPECT_EQ(run.clients.preferences.GetInt("af_first_open_event_sended"), 1);
    EXPECT_TRUE(run.sdk.SentEvents().empty());

    // Cleared during the run: Tallybird follows at once, TWS stays ignoring until the next start. The login
    // ignored at start still counts for the half-hour throttle, so no second login is queued.
    profile->cheater = false;
    // Works on the same profile object that the start-up commands were given, now with the mark
    // removed.
    Tallybird::ActivateTallybirdCommand activate(Inject::Optional<IPlayerProfile>(profile), *run.clients.tally);
    activate.Execute();
    EXPECT_FALSE(run.clients.tally->IgnoreEventsMode());
    EXPECT_TRUE(run.clients.tally->QueuedRows().empty());
    // One pushed event gives exactly one row: the client accepts events again and brings back
    // nothing from the ignored start.
    run.clients.PushInstalls(1);
    EXPECT_EQ(run.clients.tally->QueuedRows().size(), 1u);
    EXPECT_TRUE(run.clients.tws->IgnoreEventsMode());
}

TEST_F(StartupTest, AReturningPlayerGetsNoFirstTimeEvents) {
    profile->isNew = false;
    Run run(folder, settings, profile);
    run.Start();
    EXPECT_EQ(run.clients.tally->QueuedRows().size(), 1u);  // the login only
    EXPECT_TRUE(run.clients.tws->QueuedRows().empty());
    // The key must be absent altogether, not stored as 0: this path leaves the flag untouched.
    EXPECT_FALSE(run.clients.preferences.HasKey("install_event_sended"));
}

TEST_F(StartupTest, LoggerSendsTheLevelAndPaymentEventsWithTheirValuesInOrder) {
    Engine::PreferenceStore preferences(folder / "prefs.json");
    Attribution::LocalAttributionSdk sdk;
    // The logger is given the shared profile, so the cheater mark set further down affects the
    // logger built here.
    EventLogger::AppsFlyerEventLogger logger(Inject::Optional<IPlayerProfile>(profile), sdk, preferences);
    // Both flags true gives the status "start", both false gives "lose".
    logger.LogLevelWintare(12, true, true);
    logger.LogLevelWintare(12, false, false);
    logger.LogLevelStep(7, 2);
    ASSERT_EQ(sdk.SentEvents().size(), 3u);
    // The pairs are compared in order as well as by content, and the level number fills the name
    // too.
    EXPECT_EQ(sdk.SentEvents()[0].Values,
              (Attribution::EventValues{{"level_number", "12"}, {"level_name", "12"}, {"status", "start"}}));
    EXPECT_EQ(sdk.SentEvents()[1].Values[2].second, "lose");
    EXPECT_EQ(sdk.SentEvents()[2].Values,
              (Attribution::EventValues{
                  {"level_number", "7"}, {"level_name", "7"}, {"level_sub", "2"}, {"level_sub_name", "stars"}}));
    logger.LogFirstPayment(false);
    logger.LogFirstPayment(false);  // once per installation
    // Three level events plus one payment; the second payment call found the stored flag and sent
    // nothing.
    EXPECT_EQ(sdk.SentEvents().size(), 4u);
    EXPECT_TRUE(preferences.GetBool("first_purchase_completed"));

    profile->cheater = true;
    logger.LogLevelProgress(3);
    logger.LogMainTutorial(1, "intro");
    // Still four: the cheater test is made on each call, not when the logger is built.
    EXPECT_EQ(sdk.SentEvents().size(), 4u);
    logger.LogFirstPayment(true);  // the test mode ignores the flag and the cheater test
    EXPECT_EQ(sdk.SentEvents().back().Name, "Unique_PU");
    EXPECT_EQ(sdk.SentEvents().size(), 5u);
}

}  // namespace
}  // namespace Tidewell
