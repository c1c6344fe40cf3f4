/*
 * Checks how a player profile is created, stored, repaired, migrated and published. Most tests put
 * text or older keys into the preferences, load through a repository and compare the player, the
 * log and the stored text. Reopen stands for a restart of the game between a save and the next
 * load. DeveloperAccess adds a real HTTP backend on a loopback port, so its loads finish after the
 * runtime has been stepped for a while. A rule shared by several tests is that a repository
 * refuses to save until a load has succeeded, which keeps the stored profile from being
 * overwritten.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commerce/Offers/OffersManager.h"
#include "core/Offers/IOffersManager.h"
#include "core/Player/LoadPlayerProfileCommand.h"
#include "core/Player/PreferencesPlayerRepository.h"
#include "online/NetworkPlayerRepository.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "tests/core/ProfileEarlierText.h"
#include "tests/core/ProfileFixture.h"
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace Tidewell {
namespace {

using Game::BoosterType;
using Testing::ProfileDevice;

// Joins the test base with the profile device, which brings the settings, clock, preferences and
// repository, and gathers the log lines written during a test so that they can be searched.
class ProfileStorage : public testing::Test, public ProfileDevice {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The listener captures this, so TearDown disconnects it while the fixture is still whole.
        _listener =
            Engine::Log::AddListener([this](Engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { _listener.Disconnect(); }

    // A line matches when it contains the part anywhere, so callers may give the start of a
    // message and leave out its end.
    bool Logged(const std::string& part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // Every field of a stat apart from its default, and apart from the other stats' (n counts from 1).
    static void FillStat(StatFloatProperty& stat, int n) {
        // Numbers are derived from n so that two stats, or two members of one stat, that change
        // places in the store do not compare equal. With n = 3, UpgradesCount is 3,
        // BattleUpgradesCount is 4 and StartPrice is 103.
        const float f = static_cast<float>(n);
        stat.Value = 0.1f * f;
        stat.Name = "Stat " + std::to_string(n);
        stat.Description = "What stat " + std::to_string(n) + " does";
        stat.UpgradesCount = n;
        stat.BattleUpgradesCount = n + 1;
        stat.ExponentPriceModifler = 1.5f + f;
        stat.UpgradePriceModifler = 2.25f + f;
        stat.StartPrice = 100 + f;
        stat.ExponentModifler = 0.3f + f;
        stat.UpgradeModifler = 0.7f + f;
        stat.AdditiveValue = 0.01f * f;
        stat.StartValue = 3 + f;
        stat.IsPercentValue = true;
    }

    // Every stored member set apart from its default.
    static void FillEveryMember(Player& p) {
        // One counter runs on through the stats, the books and the resists, so no two of these
        // calls share a number. The numbers follow the order in which GetProperties lists the
        // stats. The test on the earlier text compares a profile filled here with one loaded from
        // fixed text, so a change to a value or to this order breaks that match.
        int n = 0;
        for (auto* stat : p.Stats.GetProperties()) FillStat(*stat, ++n);
        for (BattleMagicBook* book :
             {static_cast<BattleMagicBook*>(&p.FireBookStats), static_cast<BattleMagicBook*>(&p.EarthBookStats),
              static_cast<BattleMagicBook*>(&p.AirBookStats)}) {
            for (auto* stat : book->GetProperties()) FillStat(*stat, ++n);
            book->IsActive = true;
            book->InBattleSlot = true;
        }
        // The resists are stored but not shown.
        for (auto* stat : {&p.FireBookStats.FireResist, &p.EarthBookStats.EarthMagicResist,
                           &p.AirBookStats.AdditiveAirResist, &p.AirBookStats.RangeAttackRepelChance})
            FillStat(*stat, ++n);
        p.FireBookStats.ArsonTickPerSecond = 0.5f;
        p.FireBookStats.FireShieldTickPerSecond = 1.5f;
        p.FireBookStats.FireShieldRadius = 2.75f;
        p.Stats.Type = MagicSchool::Air;
        p.Stats.AttackRange.Value = 4.5f;
        p.Stats.Resists[Elements::Dark] = 0.125f;
        p.Stats.BulletSpeed = 12;
        // Assigned after the loops, so that 3 stands whatever number the loops gave this stat.
        p.FireBookStats.Arson.UpgradesCount = 3;
        p.FireBookStats.IsActive = true;
        p.EarthBookStats.WaweRange = 2.5f;
        p.AirBookStats.LightningCountTarget = 4;
        p.AirBookStats.InBattleSlot = true;
        // The slots are pointers into this same player. Three different books are used, so a load
        // that ties a slot to the wrong book is noticed.
        p.FirstActiveBook = &p.FireBookStats;
        p.SecondActiveBook = &p.EarthBookStats;
        p.BattleActiveBook = &p.AirBookStats;
        EquipmentInventoryItem ring;
        // The quotes need escaping in JSON, and the last two bytes are one accented letter in
        // UTF-8, so the name covers both on its way through the store.
        ring.ItemFullName = "Ring of \"quotes\" \xc3\xa9";
        ring.Type = InventoryItemType::Ring;
        ring.Rare = ItemRare::epic;
        ring.IsEquipped = true;
        ring.Armor = 1.5f;
        ring.Resists[Elements::Water] = 0.25f;
        ring.ItemViewName = "ring_7";
        ring.HpRegen = 0.2f;
        ring.Health = 10;
        ring.AttackSpeed = 0.3f;
        ring.AttackDamage = 4;
        ring.AttackRange = 0.5f;
        ring.CritChance = 0.05f;
        ring.CritMultipler = 1.75f;
        ring.DodgeChance = 0.15f;
        // Apart from its name and type the hat keeps its defaults, which puts a sparse item next
        // to the full one.
        EquipmentInventoryItem hat;
        hat.ItemFullName = "Hat";
        hat.Type = InventoryItemType::Hat;
        p.Equipment = {ring, hat};
        BookItem book;
        book.BookType = MagicSchool::Earth;
        book.Description = "old";
        book.ItemFullName = "Earth tome";
        book.ItemViewName = "tome_2";
        book.Type = InventoryItemType::Book;
        book.Rare = ItemRare::rare;
        p.BookItemsCollection = {book};
        p.Cheater = true;
        p.Cohort = 2;
        p.CustomChain = "dev";
        p.Level = 42;
        p.League = 5;
        p.HealthValue = 3.25f;
        // The stored times differ by a second from one another, so two that are mixed up do not
        // compare equal.
        p.HealthUpdateTime = 1'600'000'001;
        p.PromoHardCurrency = 11;
        p.RealHardCurrency = 12;
        p.MoneyBoxHardCurrency = 13;
        p.InfinityLivesEndTime = 1'600'000'002;
        p.InitalInfinityLivesSync = true;
        p.Moves = 77;
        p.OpenedMovesChests = 2;
        p.Boosters = {{BoosterType::Police, 1}, {BoosterType::Bomb, 2}, {BoosterType::Joker, 3}};
        p.DailyBonusLastTime = 1'600'000'003;
        p.LastLevelShowRateUs = 9;
        p.ShowRateUsDialog = true;
        p.LastLoginTime = 1'600'000'004;
        p.DailyBonusCurrentDay = 5;
        p.DailyBonusCurentPoints = 6;
        p.DailyBonusUsedBags = {1, 2};
        p.PayerTypeValue = PayerType::Payer;
        p.PayerTypeUpdateTime = 1'600'000'005;
        p.Offer = 8;
        p.OfferEndTime = 1'600'000'006;
        p.ShowingOffers = {3, 8};
        p.SelfName = "Me";
        p.SelfAvatar = "https://pictures.test//me.png";
        p.FacebookId = "fb1";
        p.FacebookName = "Fb Name";
        p.FacebookAvatar = "https://fb.test//a.png";
        p.CompletedLevels = {{1, 3}, {2, 1}};
        // The second level has an empty list, which must come back as an entry with no patterns
        // and not be dropped.
        p.PlayedPatterns = {{1, {0, 2}}, {2, {}}};
        p.LoseBeforeBuyOffer = 4;
        p.JokerIntroShown = true;
        p.BombIntroShown = true;
        p.PoliceIntroShown = true;
        p.Onboarded = true;
        p.CompletedTutorials = {"first", "second"};
        p.LogLoss = 3;
        p.LogLossPattern = 1;
        p.LogLossExtraMoves = 5;
        p.PureUsage = 60;
        p.UsageTimer = 3600;
    }

    std::vector<std::string> log;

private:
    Engine::Connection _listener;
};

// The expected values come from the fixture's settings. Unlimited lives last 3600 seconds from the
// creation, and the login and previous save times both equal the clock, so no time away is counted
// for a player who has just been created.
TEST_F(ProfileStorage, ADeviceWithoutKeysGetsANewProfileFromTheSettings) {
    auto player = Load();
    EXPECT_EQ(player->Level, 1);
    EXPECT_FLOAT_EQ(player->Health(), 5);
    EXPECT_EQ(player->PromoHardCurrency, 120);
    EXPECT_EQ(player->RealHardCurrency, 0);
    for (auto type : {BoosterType::Police, BoosterType::Bomb, BoosterType::Joker})
        EXPECT_EQ(player->GetBoostersAmount(type), 2);
    EXPECT_EQ(player->InfinityLivesEndTime, clock.Now() + 3600);
    EXPECT_EQ(player->League, 3);
    // The generated name joins one of two first words with one of two second words, so four
    // results are accepted.
    EXPECT_TRUE(player->SelfName == "BraveOtter" || player->SelfName == "BraveHeron" ||
                player->SelfName == "QuickOtter" || player->SelfName == "QuickHeron")
        << player->SelfName;
    EXPECT_EQ(player->SelfAvatar, "1");
    EXPECT_TRUE(player->New);
    EXPECT_TRUE(player->DefaultStateLoaded);
    EXPECT_TRUE(player->ShowRateUsDialog);
    EXPECT_EQ(player->LogLoss, -1);
    EXPECT_EQ(player->Id, device.UniqueId());
    EXPECT_EQ(player->CurrentLoginTime, clock.Now());
    EXPECT_EQ(player->PreviousSaveTime, clock.Now()) << "a new profile is not a welcome back";
}

// Upgrades the new player's stats and checks the settings for changes. Sharing could happen in two
// ways: through the values, and through the listeners of an upgrade event carried over with a
// copied stat. The counter catches the second, since upgrading the player's range must not call a
// listener that was added to the settings.
TEST_F(ProfileStorage, ANewProfileChangesCopiesNotTheSettings) {
    int settingsRangeCalls = 0;
    auto listener = settings.Stats.AttackRangeUpgrade.Add([&] { ++settingsRangeCalls; });
    auto player = Load();
    player->Stats.Armor.Upgrade();
    player->Stats.Resists[Elements::Fire] = 0.9f;
    player->Stats.AttackRange.Upgrade();
    player->FireBookStats.Arson.Upgrade();
    EXPECT_FLOAT_EQ(settings.Stats.Armor.Value, 2);
    EXPECT_EQ(settings.Stats.Armor.UpgradesCount, 0);
    EXPECT_FLOAT_EQ(settings.Stats.Resists[Elements::Fire], 0.5f);
    EXPECT_EQ(settingsRangeCalls, 0);
    EXPECT_FLOAT_EQ(settings.FireBook.Arson.Value, 7);
    EXPECT_EQ(settings.FireBook.Arson.UpgradesCount, 0);
}

// Comparing the two written texts covers the stored members in one go, and Save has already
// stamped its time into the first player. The checks that follow cover what the text alone cannot
// show: that the slots point into the second player itself, and under which name a member is
// stored.
TEST_F(ProfileStorage, SavingAndLoadingKeepsEveryStoredMember) {
    auto first = Load();
    FillEveryMember(*first);
    Save(*first);
    Reopen();
    auto second = Load();
    EXPECT_EQ(PreferencesPlayerRepository::WriteUserState(*second),
              PreferencesPlayerRepository::WriteUserState(*first));
    EXPECT_EQ(second->OpenedMovesChests, 2);
    // The member is called OpenedMovesChests in code but stored as OpenedStarChests. Changing the
    // stored name would lose the count in existing profiles.
    EXPECT_NE(Stored().find("\"OpenedStarChests\":2"), std::string::npos);
    EXPECT_EQ(second->FirstActiveBook, &second->FireBookStats);
    EXPECT_EQ(second->SecondActiveBook, &second->EarthBookStats);
    EXPECT_EQ(second->BattleActiveBook, &second->AirBookStats);
    EXPECT_EQ(second->Equipment, first->Equipment);
    EXPECT_EQ(second->Stats.Type, MagicSchool::Air);
    EXPECT_FALSE(second->New);
    EXPECT_FALSE(second->DefaultStateLoaded) << "the first save writes IsDefaultUserState false";
    EXPECT_TRUE(second->Cheater);
}

// The expected player is a new profile filled by FillEveryMember, and the loaded one comes from
// fixed text holding the same values. Members are compared one by one, so a failure names the
// member, and the final save then checks order and number formats as well, to the byte.
TEST_F(ProfileStorage, AProfileTheEarlierCodeSavedLoadsWholeAndSavesToTheSameText) {
    auto expected = Load();
    FillEveryMember(*expected);
    ASSERT_TRUE(preferences->SetString("user_state", std::string(Testing::EarlierProfileText)));
    Reopen();
    // A login 500 seconds after the save lets the login time be told apart from the save times.
    clock.Set(Testing::EarlierProfileSaveTime + 500);
    auto loaded = Load();
    // The log is empty when nothing was repaired or refused. Its first line is evaluated just when
    // the check fails, so front is not called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();
    auto& p = *loaded;
    auto& e = *expected;
    EXPECT_EQ(Json::Write(p.Stats), Json::Write(e.Stats));
    EXPECT_EQ(Json::Write(p.FireBookStats), Json::Write(e.FireBookStats));
    EXPECT_EQ(Json::Write(p.EarthBookStats), Json::Write(e.EarthBookStats));
    EXPECT_EQ(Json::Write(p.AirBookStats), Json::Write(e.AirBookStats));
    // Compared with addresses inside the loaded player, not with the expected player's slots,
    // which point into another object.
    EXPECT_EQ(p.FirstActiveBook, &p.FireBookStats);
    EXPECT_EQ(p.SecondActiveBook, &p.EarthBookStats);
    EXPECT_EQ(p.BattleActiveBook, &p.AirBookStats);
    EXPECT_EQ(p.Equipment, e.Equipment);
    EXPECT_EQ(p.BookItemsCollection, e.BookItemsCollection);
    EXPECT_TRUE(p.Cheater);
    EXPECT_EQ(p.Cohort, e.Cohort);
    EXPECT_EQ(p.CustomChain, e.CustomChain);
    EXPECT_EQ(p.Level, e.Level);
    EXPECT_EQ(p.League, e.League);
    EXPECT_EQ(p.HealthValue, e.HealthValue);
    EXPECT_EQ(p.HealthUpdateTime, e.HealthUpdateTime);
    EXPECT_EQ(p.PromoHardCurrency, e.PromoHardCurrency);
    EXPECT_EQ(p.RealHardCurrency, e.RealHardCurrency);
    EXPECT_EQ(p.MoneyBoxHardCurrency, e.MoneyBoxHardCurrency);
    EXPECT_EQ(p.InfinityLivesEndTime, e.InfinityLivesEndTime);
    EXPECT_TRUE(p.InitalInfinityLivesSync);
    EXPECT_EQ(p.Moves, e.Moves);
    EXPECT_EQ(p.OpenedMovesChests, e.OpenedMovesChests);
    EXPECT_EQ(p.Boosters, e.Boosters);
    EXPECT_EQ(p.DailyBonusLastTime, e.DailyBonusLastTime);
    EXPECT_EQ(p.LastLevelShowRateUs, e.LastLevelShowRateUs);
    EXPECT_TRUE(p.ShowRateUsDialog);
    EXPECT_EQ(p.LastLoginTime, e.LastLoginTime);
    // The filling does not set the save times, so these are compared with the stamp in the text.
    // One stamp is expected in all three members.
    EXPECT_EQ(p.LastSaveTime, Testing::EarlierProfileSaveTime);
    EXPECT_EQ(p.PreviousSaveTime, Testing::EarlierProfileSaveTime);
    EXPECT_EQ(p.Timestamp, Testing::EarlierProfileSaveTime);
    EXPECT_EQ(p.DailyBonusCurrentDay, e.DailyBonusCurrentDay);
    EXPECT_EQ(p.DailyBonusCurentPoints, e.DailyBonusCurentPoints);
    EXPECT_EQ(p.DailyBonusUsedBags, e.DailyBonusUsedBags);
    EXPECT_EQ(p.PayerTypeValue, PayerType::Payer);
    EXPECT_EQ(p.PayerTypeUpdateTime, e.PayerTypeUpdateTime);
    EXPECT_EQ(p.Offer, e.Offer);
    EXPECT_EQ(p.OfferEndTime, e.OfferEndTime);
    EXPECT_EQ(p.ShowingOffers, e.ShowingOffers);
    EXPECT_EQ(p.SelfName, e.SelfName);
    EXPECT_EQ(p.SelfAvatar, e.SelfAvatar);
    EXPECT_EQ(p.FacebookId, e.FacebookId);
    EXPECT_EQ(p.FacebookName, e.FacebookName);
    EXPECT_EQ(p.FacebookAvatar, e.FacebookAvatar);
    EXPECT_FALSE(p.DefaultStateLoaded);
    EXPECT_EQ(p.CompletedLevels, e.CompletedLevels);
    EXPECT_EQ(p.PlayedPatterns, e.PlayedPatterns);
    EXPECT_EQ(p.LoseBeforeBuyOffer, e.LoseBeforeBuyOffer);
    EXPECT_TRUE(p.JokerIntroShown);
    EXPECT_TRUE(p.BombIntroShown);
    EXPECT_TRUE(p.PoliceIntroShown);
    EXPECT_TRUE(p.Onboarded);
    EXPECT_EQ(p.CompletedTutorials, e.CompletedTutorials);
    EXPECT_EQ(p.LogLoss, e.LogLoss);
    EXPECT_EQ(p.LogLossPattern, e.LogLossPattern);
    EXPECT_EQ(p.LogLossExtraMoves, e.LogLossExtraMoves);
    EXPECT_EQ(p.PureUsage, e.PureUsage);
    EXPECT_EQ(p.UsageTimer, e.UsageTimer);
    EXPECT_FALSE(p.New);
    EXPECT_EQ(p.CurrentLoginTime, Testing::EarlierProfileSaveTime + 500);

    // Saved again at the same time, it is the same text to the byte.
    clock.Set(Testing::EarlierProfileSaveTime);
    Save(p);
    EXPECT_EQ(Stored(), Testing::EarlierProfileText);
}

// Two writers produce the stored form: WriteUserState, and the general Json::Write over the
// player's record. Both outputs are parsed and compared as values, so a member added to one and
// forgotten in the other fails here.
TEST_F(ProfileStorage, TheFastWriterWritesWhatTheRecordWriterWould) {
    auto player = Load();
    FillEveryMember(*player);
    // Holds characters that need escaping and bytes that are not UTF-8. The zero byte is added as
    // a char because it would end a string literal. The byte ff can never occur in UTF-8, and c3
    // opens a two-byte character that the bracket after it does not complete. The last four bytes
    // are one valid character and must stay as they are.
    player->SelfName = std::string("tab\tquote\"nul") + '\0' + "bad\xff\xc3(end \xf0\x9f\x90\x9f";
    // 0.1 has no exact binary form and 1e-7 is commonly written with an exponent, so both show a
    // difference in how the two writers print floats.
    player->Stats.Armor.Value = 0.1f;
    player->Stats.Health.Value = 1e-7f;
    Json::Value fast;
    Json::Value records;
    ASSERT_TRUE(Json::Read(PreferencesPlayerRepository::WriteUserState(*player), fast));
    ASSERT_TRUE(Json::Read(Json::Write(*player), records));
    EXPECT_TRUE(fast == records);
    Player read(settings, clock);
    ASSERT_TRUE(Json::FromValue(fast, read));
    // Each of the two bad bytes is replaced by ef bf bd, the UTF-8 form of the replacement
    // character. The bracket after the second one is kept.
    EXPECT_EQ(read.SelfName,
              std::string("tab\tquote\"nul") + '\0' + "bad\xef\xbf\xbd\xef\xbf\xbd(end \xf0\x9f\x90\x9f");
}

// With creation at T, the save at T + 100 stamps LastSaveTime but leaves PreviousSaveTime at T for
// the running session. The next load, at T + 5100, takes T + 100 as the previous save, which makes
// the time away 5000 seconds.
TEST_F(ProfileStorage, EverySaveStampsTheSaveTimeAndTheLoadKeepsThePreviousOne) {
    auto player = Load();
    const int created = clock.Now();
    clock.Advance(100);
    Save(*player);
    EXPECT_EQ(player->LastSaveTime, created + 100);
    EXPECT_EQ(player->PreviousSaveTime, created);
    clock.Advance(5000);
    Reopen();
    auto next = Load();
    EXPECT_EQ(next->PreviousSaveTime, created + 100);
    EXPECT_EQ(next->CurrentLoginTime - next->PreviousSaveTime, 5000);
}

// One stored text with the profile it should load as. The name also becomes the name of the test,
// so it must be made of letters, digits or underscores and differ from the others.
struct StoredCase {
    const char* name;
    const char* text;
    int level;
    int league;
    // Not compared when isNew is set, because the name is then generated.
    const char* selfName;
    bool kept;  // the stored text is kept under the backup key
    bool isNew;
};

// Gives the parameterised cases the same device and log as the other tests.
class StoredTexts : public ProfileStorage, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTexts, LoadRepairsWhatItCanAndKeepsWhatItCannotRead) {
    const auto& c = GetParam();
    ASSERT_TRUE(preferences->SetString("user_state", c.text));
    auto player = Load();
    EXPECT_EQ(player->Level, c.level);
    EXPECT_EQ(player->League, c.league);
    if (c.isNew) EXPECT_FALSE(player->SelfName.empty()) << "a new profile gets a generated name";
    else EXPECT_EQ(player->SelfName, c.selfName);
    EXPECT_EQ(player->New, c.isNew);
    // Reading a backup key that was not written gives an empty string, which is what the cases
    // without a backup expect.
    EXPECT_EQ(preferences->GetString("user_state_backup"), c.kept ? c.text : "");
    // The next save replaces the stored text; what could not be read stays in the backup.
    Save(*player);
    EXPECT_NE(Stored(), c.text);
    EXPECT_EQ(preferences->HasKey("user_state_backup"), c.kept);
}

// The cases fall into three groups. Values that read but make no sense, such as level 0 or league
// -1, are replaced by the starting values 1 and 3 without a backup; league 0 and a null name are
// accepted. A member of the wrong type takes its default while the others still load, and the text
// is backed up. Text that is not a JSON object is backed up too and gives a new profile.
INSTANTIATE_TEST_SUITE_P(
    Profiles, StoredTexts,
    testing::Values(StoredCase{"LevelZero", R"({"Level":0,"League":2,"SelfName":"A"})", 1, 2, "A", false, false},
                    StoredCase{"NegativeLeague", R"({"Level":9,"League":-1,"SelfName":"A"})", 9, 3, "A", false, false},
                    StoredCase{"NullName", R"({"Level":9,"League":0,"SelfName":null})", 9, 0, "", false, false},
                    StoredCase{"BadMember", R"({"Level":"nine","League":4,"SelfName":"B","Moves":[1]})", 1, 4, "B",
                               true, false},
                    StoredCase{"NotJson", R"({"Level":9,"League":)", 1, 3, "", true, true},
                    StoredCase{"NotAnObject", R"([1,2,3])", 1, 3, "", true, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A profile saved before tutorials were recorded has no list: it loads with none completed, and the first
// completion is stored with it.
TEST_F(ProfileStorage, AProfileWithoutCompletedTutorialsLoadsWithNoneAndStoresTheFirst) {
    std::string text(Testing::EarlierProfileText);
    // The trailing comma belongs to the cut, so that what remains is still valid JSON.
    const std::string member = R"json("CompletedTutorials":["first","second"],)json";
    const auto at = text.find(member);
    // Stops here if the fixed text no longer holds the member in this form; erasing at npos would
    // throw.
    ASSERT_NE(at, std::string::npos);
    text.erase(at, member.size());
    ASSERT_TRUE(preferences->SetString("user_state", text));
    Reopen();
    auto player = Load();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_TRUE(player->CompletedTutorials.empty());
    player->CompletedTutorials.push_back("FirstGameTutorial");
    Save(*player);
    // Reopening makes the last load read what was stored instead of anything the repository still
    // holds.
    Reopen();
    EXPECT_EQ(Load()->CompletedTutorials, std::vector<std::string>{"FirstGameTutorial"});
}

// The log line and the initial currency of 120 together show that the text was tried, reported and
// then replaced by the starting state.
TEST_F(ProfileStorage, TextThatIsNoJsonIsLoggedAndLoadsAsANewProfile) {
    ASSERT_TRUE(preferences->SetString("user_state", "garbage"));
    auto player = Load();
    EXPECT_TRUE(Logged("Unable to deserialize local user state data"));
    EXPECT_TRUE(player->DefaultStateLoaded);
    EXPECT_EQ(player->PromoHardCurrency, 120);
}

// Loads two unreadable texts in turn. When the backup key is taken the later text goes under the
// same key with _1 added, so the oldest copy, which is the likeliest to hold real progress,
// survives.
TEST_F(ProfileStorage, ABackupIsNeverReplacedByALaterUnreadableText) {
    ASSERT_TRUE(preferences->SetString("user_state", "first garbage"));
    Load();
    ASSERT_TRUE(preferences->SetString("user_state", "second garbage"));
    Reopen();
    Load();
    EXPECT_EQ(preferences->GetString("user_state_backup"), "first garbage");
    EXPECT_EQ(preferences->GetString("user_state_backup_1"), "second garbage");
}

// Without a user_state text, the separate keys of the earlier version are read on top of a new
// profile. The player therefore counts as new but not as loaded from the default state. Members
// with no earlier key set here, such as moves, health and armor, keep the amounts from the
// settings.
TEST_F(ProfileStorage, TheEarlierVersionsKeysAreMigrated) {
    ASSERT_TRUE(preferences->SetInt("level", 7));
    ASSERT_TRUE(preferences->SetInt("hard_currency", 30));
    ASSERT_TRUE(preferences->SetInt("real_hard_currency", 9));
    // The array is indexed by booster type: the joker's 5 is at index 3 and the bomb's 6 at index
    // 4. The police booster's index lies beyond the end, so it keeps the initial amount of 2.
    const std::vector<int> boosters{0, 0, 0, 5, 6};
    ASSERT_TRUE(preferences->SetIntArray("boosters", boosters));
    ASSERT_TRUE(preferences->SetBool("cheater", true));
    ASSERT_TRUE(preferences->SetString("self_name", "Old"));
    ASSERT_TRUE(preferences->SetInt("opened_star_chests", 3));
    ASSERT_TRUE(preferences->SetInt("last_save_time", 1'500'000'000));
    auto player = Load();
    EXPECT_TRUE(player->New);
    EXPECT_FALSE(player->DefaultStateLoaded);
    EXPECT_EQ(player->Level, 7);
    EXPECT_EQ(player->PromoHardCurrency, 30);
    EXPECT_EQ(player->RealHardCurrency, 9);
    EXPECT_EQ(player->GetBoostersAmount(BoosterType::Joker), 5);
    EXPECT_EQ(player->GetBoostersAmount(BoosterType::Bomb), 6);
    EXPECT_EQ(player->GetBoostersAmount(BoosterType::Police), 2) << "the missing entry is the initial amount";
    EXPECT_TRUE(player->Cheater);
    EXPECT_EQ(player->SelfName, "Old");
    EXPECT_EQ(player->OpenedMovesChests, 3);
    EXPECT_EQ(player->Moves, 4);
    EXPECT_FLOAT_EQ(player->HealthValue, 5);
    EXPECT_EQ(player->PreviousSaveTime, 1'500'000'000);
    EXPECT_FLOAT_EQ(player->Stats.Armor.Value, 2);
}

// Numbers from the store that later arithmetic would overflow on: each is one logged member that does not read,
// and the text is kept aside as for any member that does not read.
TEST_F(ProfileStorage, StoredNumbersOutsideTheirRangeAreLoggedAndReadAsTheirDefault) {
    // The health update time is the lowest int there is, yet it is not among the logged members:
    // it is accepted as a time in the far past. The level and the three balances are the ones that
    // get refused.
    const std::string text =
        R"({"Level":2147483647,"PromoHardCurrency":-2147483648,"RealHardCurrency":-5,"MoneyBoxHardCurrency":-1,)"
        R"("HealthValue":0,"HealthUpdateTime":-2147483648,"SelfName":"A"})";
    ASSERT_TRUE(preferences->SetString("user_state", text));
    auto player = Load();
    EXPECT_EQ(player->Level, 1);
    EXPECT_EQ(player->PromoHardCurrency, 0);
    EXPECT_EQ(player->RealHardCurrency, 0);
    EXPECT_EQ(player->MoneyBoxHardCurrency, 0);
    EXPECT_EQ(player->SelfName, "A");
    // The lower bound for the level is the lowest int, not 1. A level of 0 is therefore read
    // without a message and raised to 1 afterwards, which is why the LevelZero case above leaves
    // no backup.
    for (const char* member :
         {"Level: 2147483647 is outside -2147483648..10001", "PromoHardCurrency: -2147483648 is outside 0..2147483647",
          "RealHardCurrency: -5 is outside", "MoneyBoxHardCurrency: -1 is outside"})
        EXPECT_TRUE(
            Logged("Unable to read a member of the local user state, its default stands: " + std::string(member)))
            << member;
    EXPECT_EQ(preferences->GetString("user_state_backup"), text);
    // Lives stamped at the earliest time an int holds have had all the time there is to refill.
    EXPECT_FLOAT_EQ(player->Health(), 5);
    // Saving writes the corrected zeros back, so the next load has nothing to refuse.
    Save(*player);
    EXPECT_NE(Stored().find(R"("PromoHardCurrency":0,"RealHardCurrency":0,"MoneyBoxHardCurrency":0)"),
              std::string::npos)
        << Stored();

    // The last level a chain can hold, and beyond it, still read.
    ASSERT_TRUE(preferences->SetString("user_state", R"({"Level":10001})"));
    EXPECT_EQ(Load()->Level, 10001);
}

TEST_F(ProfileStorage, StoredLivesBeyondAFloatReadAsFullOrEmptyByTheLivesRule) {
    // Both numbers are valid doubles but far beyond the largest float, about 3.4e38. They are
    // expected to end at the limits for lives, 5 and 0, instead of being refused like the
    // out-of-range balances.
    for (const auto& [stored, lives] : {std::pair{"1e308", 5.0f}, std::pair{"-1e308", 0.0f}}) {
        SCOPED_TRACE(stored);
        log.clear();
        // The update time is set to now so that no lives are refilled in between; otherwise the
        // negative case could show more than 0.
        ASSERT_TRUE(preferences->SetString("user_state", R"({"HealthValue":)" + std::string(stored) +
                                                             R"(,"HealthUpdateTime":)" + std::to_string(clock.Now()) +
                                                             "}"));
        auto player = Load();
        EXPECT_FLOAT_EQ(player->Health(), lives);
        EXPECT_FALSE(Logged("HealthValue"));
    }
}

// The balance that does not read stays at the initial 120 of the settings, and the other keys are
// still migrated. The same number inside a user_state text reads as 0 instead, since there the
// member's own default stands.
TEST_F(ProfileStorage, AnEarlierVersionsNegativeBalanceIsLoggedAndReadAsZero) {
    ASSERT_TRUE(preferences->SetInt("level", 7));
    ASSERT_TRUE(preferences->SetInt("hard_currency", -2147483648));
    ASSERT_TRUE(preferences->SetInt("real_hard_currency", 9));
    auto player = Load();
    EXPECT_EQ(player->Level, 7);
    EXPECT_EQ(player->PromoHardCurrency, 120) << "the initial amount, as without the key";
    EXPECT_EQ(player->RealHardCurrency, 9);
    EXPECT_TRUE(Logged("Unable to read the earlier version's hard_currency, 120 stands: -2147483648 is outside"));
}

TEST_F(ProfileStorage, AStoredSlotRefersToTheLoadedBookOfItsSchool) {
    // A slot is stored as a copy of a book, but only its Type is used, to pick the player's own
    // book. Type 2 leads to the earth book, whose range stays 9 despite the 1 in the slot. Type 0
    // belongs to none of the books and gives an empty slot, as null does.
    ASSERT_TRUE(preferences->SetString(
        "user_state", R"({"Level":3,"EarthBook":{"WaweRange":9},"FirstActiveBook":{"Type":2,"WaweRange":1},
                          "BattleActiveBook":null,"SecondActiveBook":{"Type":0}})"));
    auto player = Load();
    EXPECT_EQ(player->FirstActiveBook, &player->EarthBookStats);
    EXPECT_FLOAT_EQ(player->EarthBookStats.WaweRange, 9);
    EXPECT_EQ(player->SecondActiveBook, nullptr);
    EXPECT_EQ(player->BattleActiveBook, nullptr);
}

// A repository whose developer check fails, as a failed backend call would.
class FailingCheck final : public PreferencesPlayerRepository {
public:
    using PreferencesPlayerRepository::PreferencesPlayerRepository;
    // The failure is returned as a faulted task, not thrown from the call, so the loading code
    // meets it where it waits for the result.
    Engine::Task<bool> LoadUserCheatPanelStateAsync(const Player&) override {
        Engine::TaskCompletionSource<bool> failed;
        failed.SetException(std::make_exception_ptr(std::runtime_error("backend down")));
        return failed.GetTask();
    }
};

// The check fails after the stored profile has been found, which leaves the load unfinished. A
// save at that point could write an incomplete player, so the repository has to refuse it and
// leave the stored text as it was.
TEST_F(ProfileStorage, AfterAFailedLoadNothingIsSavedOverTheStoredProfile) {
    const std::string stored = R"({"Level":30,"PromoHardCurrency":999})";
    ASSERT_TRUE(preferences->SetString("user_state", stored));
    FailingCheck failing(settings, online, clock, server, *preferences, device);
    Player player(settings, clock);
    auto load = failing.LoadPlayerAsync(player);
    ASSERT_TRUE(load.IsFaulted());
    auto save = failing.SavePlayerAsync(player);
    EXPECT_TRUE(save.IsFaulted());
    EXPECT_EQ(Stored(), stored);
}

// The same refusal without any load attempt: an untouched Player would otherwise replace a level
// 30 profile.
TEST_F(ProfileStorage, NothingIsSavedBeforeALoad) {
    ASSERT_TRUE(preferences->SetString("user_state", R"({"Level":30})"));
    Player player(settings, clock);
    EXPECT_TRUE(repository->SavePlayerAsync(player).IsFaulted());
    EXPECT_EQ(Stored(), R"({"Level":30})");
}

// A loopback backend that answers every call with one reply and closes the connection.
class Backend {
public:
    Backend() {
        // With one request per connection, no idle connection keeps a server thread busy while the
        // server is being stopped.
        _server.set_keep_alive_max_count(1);
        // The pattern takes any path. The handler runs on the server's threads while the test sets
        // the reply and reads the records, so both sides hold the mutex.
        _server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            _paths.push_back(request.path);
            _bodies.push_back(request.body);
            response.set_content(_reply, "application/json");
        });
        // Binding comes before the thread starts, so the port is known and Url can be used as soon
        // as the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = TestKit::ListenInBackground(_server);
    }
    ~Backend() {
        // Stopping makes the listening call return; without it the join would not end.
        _server.stop();
        _thread.join();
    }
    // The /v1 is part of the base address and so appears at the front of the recorded paths.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/v1"; }
    // The reply stays in force until it is replaced and also serves later requests, so it has to
    // be set before the load that should receive it.
    void Answer(std::string reply) {
        std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }
    // Returns a copy made under the lock, because a handler may add to the vector while the caller
    // looks at it.
    std::vector<std::string> Paths() const {
        std::lock_guard lock(_mutex);
        return _paths;
    }
    std::vector<std::string> Bodies() const {
        std::lock_guard lock(_mutex);
        return _bodies;
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::string _reply;
    std::vector<std::string> _paths;
    std::vector<std::string> _bodies;
};

// The configured offers: one, of id 8.
std::shared_ptr<Offers::IOffersManager> ConfiguredOffers() {
    auto settings = std::make_shared<Offers::OffersManagerSettings>();
    settings->Offers.emplace_back().Id = 8;
    return std::make_shared<Offers::OffersManager>(settings);
}

// Counts instead of flags, so that a signal fired twice is noticed as well as one that is missing.
struct LoadOutcome {
    int loaded = 0;
    int failed = 0;
};

// Runs the load command once and returns how often each signal fired. The counts are read straight
// after Execute, without stepping the runtime, so this suits repositories whose load completes or
// fails at once.
LoadOutcome RunLoadCommand(Player& player, IPlayerRepository& repository) {
    auto loaded = std::make_shared<PlayerProfileLoadedSignal>();
    auto failed = std::make_shared<PlayerProfileLoadingFailedSignal>();
    LoadOutcome outcome;
    auto a = loaded->Subscribe([&] { ++outcome.loaded; });
    auto b = failed->Subscribe([&] { ++outcome.failed; });
    LoadPlayerProfileCommand command(player, repository, Inject::Optional<Offers::IOffersManager>(ConfiguredOffers()),
                                     loaded, failed);
    command.Execute();
    return outcome;
}

// The configured offers hold id 8 alone. A stored offer 5 is therefore reset to 0 and the load
// still counts as successful, while a stored 8 is kept.
TEST_F(ProfileStorage, TheLoadCommandDropsAnOfferTheSettingsNoLongerHave) {
    ASSERT_TRUE(preferences->SetString("user_state", R"({"Level":3,"Offer":5})"));
    Player player(settings, clock);
    const auto outcome = RunLoadCommand(player, *repository);
    EXPECT_EQ(outcome.loaded, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(player.Offer, 0);

    ASSERT_TRUE(preferences->SetString("user_state", R"({"Level":3,"Offer":8})"));
    Reopen();
    Player kept(settings, clock);
    RunLoadCommand(kept, *repository);
    EXPECT_EQ(kept.Offer, 8);
}

// A failed check must fire the failed signal once and the loaded signal not at all. The text of
// the exception has to reach the log.
TEST_F(ProfileStorage, AFailedLoadIsAnnouncedAndNeverAsLoaded) {
    FailingCheck failing(settings, online, clock, server, *preferences, device);
    Player player(settings, clock);
    const auto outcome = RunLoadCommand(player, failing);
    EXPECT_EQ(outcome.loaded, 0);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_TRUE(Logged("Unable to load user state: backend down"));
}

// Connects the profile device to the HTTP backend. Replies come from another thread over a socket,
// so a test has to step the runtime and let real time pass before it can look at the result.
class DeveloperAccess : public ProfileStorage {
protected:
    void SetUp() override {
        ProfileStorage::SetUp();
        server.Configure(backend.Url(), std::string(256, 'a'));
        server.RegisterApiData(11, device.UniqueId(), "1.0.0");
        // Ties the HTTP client to the runtime: each Step then also pumps it, which is how a reply
        // gets to the waiting task.
        _pump = runtime.AddPump([this] { http.Pump(); });
    }

    // Sets the reply and the stored text, loads, and steps until the task is done. The cheater
    // argument goes into the JSON as it stands, so it must be a literal such as null or false. The
    // checks use EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<Player> LoadAnswered(int role, const char* cheater) {
        backend.Answer(R"({"status":0,"time":5,"data":{"role":)" + std::to_string(role) + "}}");
        EXPECT_TRUE(preferences->SetString(
            "user_state", std::string(R"({"Level":2,"SelfName":"ABCDEFG","Cheater":)") + cheater + "}"));
        auto player = std::make_unique<Player>(settings, clock);
        auto task = repository->LoadPlayerAsync(*player);
        EXPECT_EQ(player->Level, 2) << "the profile is in place before the backend answers";
        int frames = 0;
        // The sleep gives the server thread time to answer. 5000 rounds of at least 1 ms bound the
        // wait, so a lost reply becomes a failed check instead of a hang.
        for (; frames < 5000 && !task.IsCompleted(); ++frames) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted()) << frames;
        return player;
    }

    // Steps the run until `done` holds, for five seconds at most.
    template <class Condition>
    bool RunUntil(Condition done) {
        for (int frames = 0; frames < 5000 && !done(); ++frames) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked again after the loop, so a condition met by the last step still counts.
        return done();
    }

    Backend backend;

private:
    Engine::Connection _pump;
};

// The stored name is the same in the three loads, so the role decides: 1 has the bit and 2 does
// not. The stored flag then shows its two forms, null following the panel and false standing
// against it.
TEST_F(DeveloperAccess, TheNameAndTheRoleBitTogetherOpenThePanels) {
    auto granted = LoadAnswered(1, "null");
    EXPECT_TRUE(granted->CheatPanel);
    EXPECT_TRUE(granted->Cheater) << "no stored flag: it follows the panel";
    // The whole list is compared, so the load must have sent exactly one request.
    EXPECT_EQ(backend.Paths(), std::vector<std::string>{"/v1/users/fetch"});

    Reopen();
    auto refused = LoadAnswered(2, "null");
    EXPECT_FALSE(refused->CheatPanel);
    EXPECT_FALSE(refused->Cheater);

    Reopen();
    auto stored = LoadAnswered(1, "false");
    EXPECT_TRUE(stored->CheatPanel);
    EXPECT_FALSE(stored->Cheater) << "a stored flag stands";
}

// The stored copy is stamped 1000. A backend copy stamped 2000 replaces it and gives level 40; one
// stamped 500 loses and level 7 stays. The user id comes from the backend in both cases, whichever
// profile wins.
TEST_F(DeveloperAccess, TheBackendCopyWinsOnlyWhenItWasSavedLater) {
    NetworkPlayerRepository network(settings, online, clock, server, *preferences, device);
    auto load = [&](int serverTimestamp) {
        // The outer data object describes the user, and the profile lies in a second data object
        // inside it.
        backend.Answer(
            R"({"status":0,"time":1700000500,"data":{"api_uid":"u1","role":0,"data":{"level":40,"timestamp":)" +
            std::to_string(serverTimestamp) + "}}}");
        // Written again for each call, so that both comparisons start from the same stored text.
        EXPECT_TRUE(preferences->SetString("user_state", R"({"Level":7,"Timestamp":1000})"));
        Player player(settings, clock);
        auto task = network.LoadPlayerAsync(player);
        for (int frames = 0; frames < 5000 && !task.IsCompleted(); ++frames) {
            runtime.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted());
        return std::make_pair(player.Level, player.Id);
    };
    EXPECT_EQ(load(2000), std::make_pair(40, std::string("u1")));
    EXPECT_EQ(clock.Now(), 1700000500) << "the reply's time is taken";
    EXPECT_EQ(load(500), std::make_pair(7, std::string("u1")));
}

// A member of the wrong type in the device's own text takes its default, but in the backend's copy
// it fails the whole load. The player is left untouched at level 0, and the refused save keeps the
// stored level 7.
TEST_F(DeveloperAccess, ABackendCopyThatDoesNotReadFailsTheLoad) {
    NetworkPlayerRepository network(settings, online, clock, server, *preferences, device);
    backend.Answer(R"({"status":0,"time":0,"data":{"api_uid":"u1","role":0,"data":{"level":"forty"}}})");
    ASSERT_TRUE(preferences->SetString("user_state", R"({"Level":7})"));
    Player player(settings, clock);
    auto task = network.LoadPlayerAsync(player);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(player.Level, 0) << "neither copy reached the player";
    EXPECT_TRUE(network.SavePlayerAsync(player).IsFaulted());
    EXPECT_EQ(Stored(), R"({"Level":7})");
}

// Loads first, because a save before a successful load is refused, and then looks at what the save
// sends. Members go out in lower case with underscores, while the book inside a slot keeps the
// device's names.
TEST_F(DeveloperAccess, ASaveIsPublishedInTheBackendsNamingWithoutItsNulls) {
    NetworkPlayerRepository network(settings, online, clock, server, *preferences, device);
    backend.Answer(R"({"status":0,"time":0,"data":{"api_uid":"u1","role":0,"data":{"level":40}}})");
    Player player(settings, clock);
    auto load = network.LoadPlayerAsync(player);
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    ASSERT_FALSE(load.IsFaulted());
    player.OpenedMovesChests = 2;
    player.BattleActiveBook = &player.AirBookStats;
    clock.Advance(60);
    EXPECT_FALSE(network.SavePlayerAsync(player).IsFaulted());
    // The save task is not faulted on return, but the request travels separately. The first
    // recorded body belongs to the fetch made by the load, so the published profile is the second.
    ASSERT_TRUE(RunUntil([&] { return backend.Bodies().size() == 2; }));

    Json::Value body;
    ASSERT_TRUE(Json::Read(backend.Bodies()[1], body));
    const Json::Value* data = body.Find("data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Find("level")->AsInt(), 40);
    EXPECT_EQ(data->Find("opened_star_chests")->AsInt(), 2);
    // The stamp is taken when saving, after the clock moved on by 60 seconds, and not from the
    // load.
    EXPECT_EQ(data->Find("timestamp")->AsInt(), clock.Now());
    EXPECT_FALSE(data->Find("is_default_user_state")->AsBool(true));
    EXPECT_EQ(data->Find("first_active_book"), nullptr) << "an empty slot is left out";
    ASSERT_NE(data->Find("battle_active_book"), nullptr);
    EXPECT_EQ(data->Find("battle_active_book")->Find("Type")->AsInt(), static_cast<int>(MagicSchool::Air))
        << "a slot holds the book as the device stores it";
    EXPECT_NE(Stored().find("\"OpenedStarChests\":2"), std::string::npos) << "the device's copy is saved first";
}

// The name differs from the one used in the developer tests by its letter case alone, so the
// comparison must respect case. No call may be waiting on the server afterwards, and the load
// completes without a backend.
TEST_F(ProfileStorage, OtherNamesNeverAskTheBackend) {
    ASSERT_TRUE(preferences->SetString("user_state", R"({"SelfName":"abcdefg"})"));
    auto player = Load();
    EXPECT_FALSE(player->CheatPanel);
    EXPECT_EQ(server.PendingCount(), 0u);
}

}  // namespace
}  // namespace Tidewell
