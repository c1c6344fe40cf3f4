/*
 * Checks the delivered JSON settings and the reader that loads them. One shared object reads every
 * resource once per suite, and the suite's tests look at it through a const reference: ranges,
 * sort order, names that must parse, and references from one resource to another. A resource that
 * fails to load is reported by name but does not stop the run, so its settings keep the values
 * they had and further checks may fail after it. The reader tests instead pass short texts
 * directly to ReadSettings and examine values, error paths and the size limit. The last test
 * covers parsing of a booster name on its own.
 */
#include "commerce/Offers/OffersManagerSettings.h"
#include "commerce/PurchaseManagerSettings.h"
#include "core/Audio/SoundsSetting.h"
#include "core/Game/BoosterType.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/GameSettings.h"
#include "core/Settings/MetaGameSettings.h"
#include "core/Settings/SettingsReader.h"
#include "events/CascadingAwardEventSettings.h"
#include "events/LuckyCameraEventSettings.h"
#include "events/PiggyBankEventSettings.h"
#include "events/RaceEventSettings.h"
#include "events/SaleChainEventSettings.h"
#include "events/ScoreTournamentEventSettings.h"
#include "events/StarTournamentEventSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tidewell {
namespace {

// Binary mode hands the bytes over unchanged. A file that cannot be opened fails the expectation
// and yields an empty text, which is then passed on like any other.
std::string ReadConfig(const std::string& name) {
    std::ifstream file(std::string(TIDEWELL_CONFIG_DIR) + "/Config/" + name + ".json", std::ios::binary);
    EXPECT_TRUE(file.good()) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Uses EXPECT because the fatal ASSERT macros return without a value and cannot stand in a
// function that returns one. The settings come back even after an error; the message names the
// resource.
template <class Settings>
Settings Load(const std::string& name) {
    Settings settings;
    const Json::Result result = ReadSettings(ReadConfig(name), settings);
    EXPECT_TRUE(result.Ok()) << name << ": " << result.Error();
    return settings;
}

// Booster names in the data are parsed when used; a typo would only show up then.
void ExpectBoosters(const std::vector<std::string>& names, const std::string& where) {
    // An empty list passes, so callers that need entries must check for them first. `where` goes
    // into the failure text to point at the data at fault.
    for (const std::string& name : names) {
        EXPECT_NO_THROW(Game::ParseBoosterType(name)) << where << ": " << name;
    }
}

// An exact comparison that respects case; an empty name is refused too.
bool IsPayerType(const std::string& name) { return name == "NonPayer" || name == "AvgPayer" || name == "Payer"; }

// Creating this object loads all the resources, one after another in the order of the members. The
// argument is the file's name without its extension, which can differ from the type's:
// PurchaseManagerSettings comes from "Products".
struct Resources {
    ApplicationSettings Application = Load<ApplicationSettings>("Application");
    Audio::SoundsSetting Sounds = Load<Audio::SoundsSetting>("Sounds");
    Game::GameSettings GameConfig = Load<Game::GameSettings>("Game");
    Meta::MetaGameSettings MetaGame = Load<Meta::MetaGameSettings>("MetaGame");
    Purchasing::PurchaseManagerSettings Products = Load<Purchasing::PurchaseManagerSettings>("Products");
    Offers::OffersManagerSettings OfferSettings = Load<Offers::OffersManagerSettings>("Offers");
    Events::PiggyBankEventSettings PiggyBank = Load<Events::PiggyBankEventSettings>("PiggyBankEvent");
    Events::SaleChainEventSettings SaleChain = Load<Events::SaleChainEventSettings>("SaleChainEvent");
    Events::StarTournamentEventSettings StarTournament =
        Load<Events::StarTournamentEventSettings>("StarTournamentEvent");
    Events::ScoreTournamentEventSettings ScoreTournament =
        Load<Events::ScoreTournamentEventSettings>("ScoreTournamentEvent");
    Events::CascadingAwardEventSettings CascadingAward =
        Load<Events::CascadingAwardEventSettings>("CascadingAwardEvent");
    Events::LuckyCameraEventSettings LuckyCamera = Load<Events::LuckyCameraEventSettings>("LuckyCameraEvent");
    Events::RaceEventSettings Race = Load<Events::RaceEventSettings>("RaceEvent");

    // A linear search that returns null for an unknown ID, so callers test the result before using
    // it. The pointer leads into `Products` and is valid as long as this object and that list stay
    // unchanged.
    const Purchasing::StoreProductPrototype* Product(const std::string& id) const {
        for (const auto& product : Products.Products) {
            if (product.ID == id) return &product;
        }
        return nullptr;
    }
};

class DeliveredSettings : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the files are read a single time however many
    // tests follow.
    static void SetUpTestSuite() { _resources = new Resources(); }
    static void TearDownTestSuite() {
        delete _resources;
        _resources = nullptr;
    }
    // Valid only between the suite's set-up and tear-down; outside them the pointer is null.
    const Resources& R() const { return *_resources; }

private:
    static Resources* _resources;
};

// A static data member that is not inline needs this definition outside its class.
Resources* DeliveredSettings::_resources = nullptr;

TEST_F(DeliveredSettings, ApplicationHasLivesBonusesAndLocales) {
    const ApplicationSettings& app = R().Application;
    // Comparing floats exactly works here because small whole numbers have exact float values.
    EXPECT_EQ(app.MaxHealth, 5.0f);
    EXPECT_EQ(app.HealthRepairTimeout, 1800);
    EXPECT_EQ(app.Stats.Health.Value, 100.0f);
    EXPECT_EQ(app.Stats.AttackRange.Name, "Attack range");
    EXPECT_EQ(app.FireBook.Type, MagicSchool::Fire);
    EXPECT_EQ(app.EarthBook.Type, MagicSchool::Earth);
    EXPECT_EQ(app.AirBook.Type, MagicSchool::Air);
    EXPECT_EQ(app.AirBook.AttackSpeedModifler.Value, 1.0f);  // a factor of the attack speed: 0 would stop attacks

    ASSERT_EQ(app.BoosterAccessLevels.size(), 3u);
    std::set<Game::BoosterType> boosters;
    for (std::size_t i = 0; i < app.BoosterAccessLevels.size(); ++i) {
        // Throws if the entry's name is not an exact booster name, which fails the test. The set
        // drops duplicates, so a size of 3 after the loop proves three different boosters.
        boosters.insert(app.BoosterAccessLevels[i].BoosterType());
        if (i > 0) {
            // Strictly rising: two boosters opening at the same level would fail.
            EXPECT_LT(app.BoosterAccessLevels[i - 1].Level, app.BoosterAccessLevels[i].Level);
        }
    }
    EXPECT_EQ(boosters.size(), 3u);

    ASSERT_FALSE(app.DailyBonuses.empty());
    for (const DailyBonus& bag : app.DailyBonuses) {
        EXPECT_EQ(bag.Rewards.size(), 7u) << bag.Id;
        for (const auto& reward : bag.Rewards) ExpectBoosters(reward.Boosters, "DailyBonuses");
    }
    // Two lists matched by position, one point threshold for each additional reward, so their
    // lengths must agree and the thresholds must not fall.
    EXPECT_EQ(app.DailyBonusesAdditionals.size(), app.DailyBonusesAdditionalPoints.size());
    EXPECT_TRUE(std::is_sorted(app.DailyBonusesAdditionalPoints.begin(), app.DailyBonusesAdditionalPoints.end()));
    for (const auto& reward : app.DailyBonusesAdditionals) ExpectBoosters(reward.Boosters, "DailyBonusesAdditionals");
    ASSERT_FALSE(app.MovesChestReward.empty());
    for (const auto& reward : app.MovesChestReward) ExpectBoosters(reward.Boosters, "MovesChestReward");
    // An item names a single booster, so it is wrapped in a list of one for the shared check.
    for (const auto& item : app.BoostShopItems) ExpectBoosters({item.Type}, "BoostShopItems");

    // Divisors and moduli of the profile rules.
    EXPECT_GT(app.RateUsShowFrequency, 0);
    EXPECT_GT(app.MovesPerChest, 0);
    EXPECT_LE(app.LeagueMin, app.InitialLeague);
    EXPECT_LE(app.InitialLeague, app.LeagueMax);
    EXPECT_FALSE(app.DefaultPlayerFirstNames.empty());
    EXPECT_FALSE(app.DefaultPlayerLastNames.empty());

    const LocalizationSettings& localization = app.Localization;
    EXPECT_EQ(localization.DefaultLocale, "en");
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(localization.Locales.size(), 2u);
    EXPECT_EQ(localization.Locales[0].Code, "en");
    EXPECT_EQ(localization.Locales[1].Code, "ru");
    EXPECT_EQ(localization.Locales[1].Name, "Русский");
    // Every alias leads to the second locale. An empty alias list passes as well.
    for (const auto& alias : localization.LocaleAliases) EXPECT_EQ(alias.TargetCode, "ru") << alias.Code;
}

TEST_F(DeliveredSettings, SoundsCoverTheIdsTheGamePlays) {
    std::set<std::string> ids;
    for (const Audio::SoundData& sound : R().Sounds.Sounds) {
        // insert() reports false in `second` when the ID is already there, so a repeated sound is
        // named in the message.
        EXPECT_TRUE(ids.insert(sound.SoundId).second) << "twice: " << sound.SoundId;
        EXPECT_GE(sound.MaxSamples, 1) << sound.SoundId;  // 0 would never play
        EXPECT_GT(sound.Volume, 0.0f) << sound.SoundId;
        EXPECT_LE(sound.Volume, 1.0f) << sound.SoundId;
        EXPECT_GE(sound.Dely, 0.0f) << sound.SoundId;
    }
    // These IDs must be present with exactly this spelling and case; further sounds in the data
    // are allowed.
    for (const char* id : {"open_window", "close_window", "tap_menu", "gameplay_music", "core_enter_music",
                           "map_music_01", "Button", "wow_sound", "squoosh_sound", "cool_sound", "Moneybox_Buy"}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
}

TEST_F(DeliveredSettings, GameAndMapSettings) {
    const Game::GameSettings& game = R().GameConfig;
    EXPECT_GT(game.LevelReward, 0);
    EXPECT_GT(game.MaxVelocity, game.MinVelocity);
    EXPECT_EQ(game.HypePoints.size(), 4u);
    // Equal neighbours pass; only a value lower than the one before it fails.
    EXPECT_TRUE(std::is_sorted(game.HypePoints.begin(), game.HypePoints.end()));
    EXPECT_EQ(game.Points.Match3, 10);
    // Fatal, because the loop below would pass without checking anything if the list were empty.
    ASSERT_FALSE(game.MovesShopItemsByAttempt.empty());
    for (const auto& item : game.MovesShopItemsByAttempt) {
        ExpectBoosters(item.Boosters, "MovesShopItemsByAttempt");
        ExpectBoosters(item.BonusElements, "MovesShopItemsByAttempt.BonusElements");
    }
    for (const auto& item : game.BoostShopItems) ExpectBoosters({item.Type}, "Game.BoostShopItems");

    const auto& locations = R().MetaGame.LocationCards;
    ASSERT_FALSE(locations.empty());
    EXPECT_EQ(locations[0].Id, 0);  // the first location's chips use the path's first points
    for (const auto& location : locations) {
        EXPECT_EQ(location.LevelsCount, 15) << location.Sid;
        // Printed without an ID of its own; the neighbouring checks name the location by its Sid.
        EXPECT_FALSE(location.Name.empty());
        ExpectBoosters(location.LocationUnlockReward.Boosters, location.Sid);
    }
}

TEST_F(DeliveredSettings, CatalogueOffersAndEventsAgree) {
    std::set<std::string> ids;
    std::set<int> refs;
    for (const auto& product : R().Products.Products) {
        // Both keys must be unique across the catalogue: the text ID, by which offers and events
        // refer to products here, and the number in RefID.
        EXPECT_TRUE(ids.insert(product.ID).second) << product.ID;
        EXPECT_TRUE(refs.insert(product.RefID).second) << product.ID;
        EXPECT_TRUE(IsPayerType(product.NewPayerType)) << product.ID;
        for (const auto& payout : product.Payouts) {
            // Only for payouts of type "Booster" is the subtype a booster name, so the others are
            // not parsed.
            if (payout.Type == "Booster") ExpectBoosters({payout.Subtype}, product.ID);
        }
        // Chain products are paid only through the running event; the store must never list them.
        if (product.ID.find("sale_chain_") != std::string::npos) {
            EXPECT_EQ(product.Type, "Offer") << product.ID;
        }
    }
    ASSERT_NE(R().Product("seafable_coins_special_pack"), nullptr);
    // Must come before the next line, which dereferences the result: a missing product ends the
    // test here instead of crashing it.
    ASSERT_NE(R().Product("seafable_coins_pack_1"), nullptr);
    ASSERT_TRUE(R().Product("seafable_coins_pack_1")->StoreSpecificIDs.has_value());
    EXPECT_FALSE(R().Product("seafable_coins_pack_2")->StoreSpecificIDs.has_value());

    std::set<int> offerIds;
    for (const auto& offer : R().OfferSettings.Offers) {
        EXPECT_GE(offer.Id, 1);
        EXPECT_TRUE(offerIds.insert(offer.Id).second);
        EXPECT_TRUE(IsPayerType(offer.Conditions.PayerType)) << offer.Id;
        const auto* product = R().Product(offer.Product);
        // Ends the test at the first offer whose product is unknown, since the type check below
        // needs the pointer.
        ASSERT_NE(product, nullptr) << offer.Product;
        EXPECT_EQ(product->Type, "Offer");
        EXPECT_GT(offer.Duration, 0);
    }

    const auto* moneyBox = R().Product(R().PiggyBank.StoreProductID);
    ASSERT_NE(moneyBox, nullptr);
    EXPECT_EQ(moneyBox->Type, "MoneyBox");
    EXPECT_GT(R().PiggyBank.LossForAutoPush, 0);
    // Strict, so the two bounds leave a real range between them.
    EXPECT_LT(R().PiggyBank.MinHardCurrencyForReward, R().PiggyBank.MaxHardCurrencyForReward);

    const auto& chain = R().SaleChain;
    // A step's product and its reward share an index, so a list that is one entry short would
    // leave a step without its counterpart.
    ASSERT_EQ(chain.StoreProductIDs.size(), chain.Rewards.size());
    for (const auto& id : chain.StoreProductIDs) EXPECT_NE(R().Product(id), nullptr) << id;
    for (const auto& reward : chain.Rewards) {
        for (const auto& payout : reward.Payouts) {
            if (payout.Type == "Booster") ExpectBoosters({payout.Subtype}, "SaleChainEvent");
        }
    }
}

// Takes the common base type, so both tournaments go through the same checks; the trace adds the
// event's name to each failure.
void ExpectRanked(const Events::BaseRankedEventSettings& settings, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(settings.LeagueThresholds.size(), 2u);
    EXPECT_TRUE(std::is_sorted(settings.GroupLevelSeparators.begin(), settings.GroupLevelSeparators.end()));
    EXPECT_GT(settings.QualificationScore, 0);
    // Every rank before the consolation place has a prize.
    for (int rank = 1; rank < settings.ConsolationPlace; ++rank) {
        // Both ends of a reward's range count. With a consolation place of 11, ranks 1 to 10 are
        // checked, and ranges of 1 to 3 and 5 to 10 would fail at rank 4. Overlapping ranges pass.
        const bool covered = std::any_of(settings.RewardsByRank.begin(), settings.RewardsByRank.end(),
                                         [rank](const Events::RankEventsReward& reward) {
                                             return reward.RankPositionStart <= rank && rank <= reward.RankPositionEnd;
                                         });
        EXPECT_TRUE(covered) << rank;
    }
    for (const auto& reward : settings.RewardsByRank) ExpectBoosters(reward.Boosters, "RewardsByRank");
    ExpectBoosters(settings.RewardForQualification.Boosters, "RewardForQualification");
    ExpectBoosters(settings.ConsolationReward.Boosters, "ConsolationReward");
}

TEST_F(DeliveredSettings, LiveEventSettings) {
    ExpectRanked(R().StarTournament, "StarTournamentEvent");
    ExpectRanked(R().ScoreTournament, "ScoreTournamentEvent");
    EXPECT_EQ(R().StarTournament.RewardsByRank[0].HardCurrency, 300);

    const auto& stages = R().CascadingAward.RankedEventStages;
    ASSERT_FALSE(stages.empty());
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // IDs must run from 1 without gaps and in list order: the entry at index 0 has stage 1,
        // the one at index 1 has stage 2.
        EXPECT_EQ(stages[i].StageId, static_cast<int>(i) + 1);
        EXPECT_FALSE(stages[i].Awards.empty());
    }

    const auto& camera = R().LuckyCamera.Stages;
    ASSERT_EQ(camera.size(), 3u);  // the button has a frame per stage up to 3
    for (const auto& stage : camera) {
        // One award of this type is enough; a stage may hold others beside it. A stage with no
        // awards fails, since any_of is false for an empty range.
        const bool extraMoves = std::any_of(stage.Awards.begin(), stage.Awards.end(),
                                            [](const auto& award) { return award.TypeString == "ExtraMoves"; });
        EXPECT_TRUE(extraMoves) << stage.StageId;
    }

    const auto& race = R().Race;
    // The first three ranks each need a range that contains them, whether one range covers all
    // three or each has its own.
    for (int rank = 1; rank <= 3; ++rank) {
        EXPECT_TRUE(std::any_of(race.RewardsByRank.begin(), race.RewardsByRank.end(), [rank](const auto& reward) {
            return reward.RankPositionStart <= rank && rank <= reward.RankPositionEnd;
        })) << rank;
    }
    EXPECT_EQ(race.BotCount, 4);
}

TEST(SettingsReader, MissingKeyKeepsTheInitialValueAndKeysMatchCase) {
    ApplicationSettings settings;
    // A text with one misspelt key, one good key and one unknown object. The good key is enough
    // for the read to succeed, and the other two are passed over without an error.
    const Json::Result result =
        ReadSettings(R"({"maxHealth": 9, "HealthRepairTimeout": 600, "Unknown": {"a": 1}})", settings);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(settings.MaxHealth, 0.0f);  // "maxHealth" is not "MaxHealth"
    EXPECT_EQ(settings.HealthRepairTimeout, 600);
    EXPECT_EQ(settings.MovesPerChest, 0);
    EXPECT_TRUE(settings.DailyBonuses.empty());
    // The text has no "FireBook", so the school set when the settings were created remains.
    EXPECT_EQ(settings.FireBook.Type, MagicSchool::Fire);  // a book keeps its school
}

// The nested objects fill the same kinds of settings that the delivered files "Game" and
// "MetaGame" supply on their own, so one text can carry them all.
TEST(SettingsReader, ApplicationMayCarryGameAndMetaGame) {
    ApplicationSettings settings;
    const Json::Result result = ReadSettings(
        R"({"MaxHealth": 5, "Game": {"LevelReward": 12, "Points": {"Match3": 7}},
            "MetaGame": {"LocationCards": [{"Sid": "a", "Id": 0, "LevelsCount": 15}]}})",
        settings);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(settings.MaxHealth, 5.0f);
    EXPECT_EQ(settings.Game.LevelReward, 12);
    EXPECT_EQ(settings.Game.Points.Match3, 7);
    ASSERT_EQ(settings.MetaGame.LocationCards.size(), 1u);
    EXPECT_EQ(settings.MetaGame.LocationCards[0].LevelsCount, 15);
}

TEST(SettingsReader, BadTextAndWrongTypesAreReported) {
    ApplicationSettings settings;
    const Json::Result malformed = ReadSettings("{\n\"MaxHealth\": 5,\n}", settings);
    ASSERT_FALSE(malformed.Ok());
    EXPECT_EQ(malformed.Line(), 3u);

    const Json::Result wrong = ReadSettings(R"({"Stats": {"Health": {"Value": "lots"}}})", settings);
    ASSERT_FALSE(wrong.Ok());
    // The message gives the full path to the value, with a dot between the levels.
    EXPECT_EQ(wrong.Error(), "Stats.Health.Value: expected number, found string");

    Game::GameSettings game;
    const Json::Result notInt = ReadSettings(R"({"MovesShopItemsByAttempt": [{"Moves": 2.5}]})", game);
    // List entries appear in the path by index, counted from 0. A fraction is refused for an
    // integer setting rather than rounded or cut off.
    EXPECT_EQ(notInt.Error(), "MovesShopItemsByAttempt[0].Moves: expected integer, found 2.5");
}

TEST(SettingsReader, ATextThatSetsNothingOrIsTooLargeIsRefused) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;  // part of the message
    };
    // The padding alone is as long as the limit, so the whole text exceeds it. The known key
    // "MaxHealth" ensures the refusal comes from the size and not from a lack of known settings.
    const std::string padded = R"({"MaxHealth": 5, "Pad": ")" + std::string(MaxSettingsSize, ' ') + "\"}";
    // Each row expects a different part of the message. The wrong-case row checks that the message
    // lists the first few known settings, so that the reader can compare the spelling.
    const Case cases[] = {
        {"an empty object", "{}", "none of its keys is a setting it knows"},
        {"keys in the wrong case", R"({"maxHealth": 5, "healthRepairTimeout": 600})",
         "(Stats, FireBook, EarthBook, AirBook, ...)"},
        {"another resource", R"({"Sounds": []})", "none of its keys"},
        {"too large", padded, "more than the 1048576"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ApplicationSettings settings;
        const Json::Result result = ReadSettings(c.text, settings);
        ASSERT_FALSE(result.Ok());
        // Searches for a part only, so the rest of the wording may change without failing the
        // test.
        EXPECT_NE(result.Error().find(c.error), std::string::npos) << result.Error();
    }
    // One known key among unknown ones is enough, and so is a known key that is null.
    Audio::SoundsSetting sounds;
    EXPECT_TRUE(ReadSettings(R"({"Comment": "x", "Sounds": []})", sounds).Ok());
    // The object is 14 characters long, so the text has exactly MaxSettingsSize characters: the
    // limit itself is still accepted, and so are leading spaces.
    EXPECT_TRUE(ReadSettings(std::string(MaxSettingsSize - 14, ' ') + R"({"Sounds": []})", sounds).Ok());
}

TEST(BoosterAccessLevel, ParsesTheExactNameOrThrows) {
    // The name is stored as text and parsed at each call, so changing `Type` below changes the
    // result at once.
    BoosterAccessLevel level{"Police", 13};
    EXPECT_EQ(level.BoosterType(), Game::BoosterType::Police);
    level.Type = "Joker";
    EXPECT_EQ(level.BoosterType(), Game::BoosterType::Joker);
    level.Type = "bomb";
    // Written out with try and catch because the message is checked too: it must quote the name it
    // refused. An exception of an unrelated type is not caught here and fails the test.
    try {
        (void)level.BoosterType();
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test.
        FAIL() << "a wrongly cased name parsed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"bomb\""), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Tidewell
