// Purchases end to end on the desktop's store: the grant, the counter, the reports, the save and the signals
// in their order; refusals, failures and purchases that reach the game outside a buy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/PurchaseFulfillment.h"
#include "commerce/PurchaseManager.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/purchasing/LocalStore.h"
#include "tests/commerce/PurchaseFixture.h"

namespace Tidewell::Purchasing {
namespace {

using Game::BoosterType;
using Testing::PurchaseFixture;

// Each test starts with a first run on an empty folder, already past the store's answer, with the
// signal log recording.
class PurchaseTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        shop.Open();
    }
    // A product never bought has no key and reads as 0. The counter lives in the preferences, so
    // it can be read again after the next start.
    int Counter(const std::string& id) {
        return shop.Preferences().GetInt(PurchaseFulfillment::PurchasedItemKeyOf(id), 0);
    }

    // Must stand before the shop: the shop takes its path, and closes the application before the
    // folder is removed.
    TestKit::TempFolder folder;
    PurchaseFixture shop{folder.Path()};
};

TEST_F(PurchaseTest, AKitAndACoinPackAreGrantedOnceReportedSavedAndThenAnnouncedInOrder) {
    ASSERT_TRUE(shop.Manager().Initialized());
    Player& player = shop.GetPlayer();
    // The starting profile may hold coins and boosters already, so every later check is a
    // difference from these amounts.
    const int coins = player.HardCurrency();
    const int jokers = player.GetBoostersAmount(BoosterType::Joker);
    const int bombs = player.GetBoostersAmount(BoosterType::Bomb);
    const int tallybird = shop.Rows("tallybird_events.s3db");
    const int tws = shop.Rows("twsanalytics_events.s3db");

    shop.Buy("seafable_kit_apprentice");
    EXPECT_EQ(player.HardCurrency(), coins + 300);
    EXPECT_EQ(player.GetBoostersAmount(BoosterType::Joker), jokers + 2);
    EXPECT_EQ(player.GetBoostersAmount(BoosterType::Bomb), bombs + 2);
    // The kit gives an hour of infinite lives, which is already running down, hence the second of
    // tolerance.
    EXPECT_GE(player.InfinityLivesTime(), 3600 - 1);
    EXPECT_EQ(player.PayerType(), PayerType::AvgPayer);
    EXPECT_EQ(Counter("seafable_kit_apprentice"), 1);
    // The booster number is the enum value: 2 is the joker, 1 the bomb. Success comes last, so
    // whoever hears it finds the player already changed.
    const std::vector<std::string> kit = {"start",
                                          "coins " + std::to_string(coins + 300),
                                          "booster 2 " + std::to_string(jokers + 2),
                                          "booster 1 " + std::to_string(bombs + 2),
                                          "payer 1",
                                          "success seafable_kit_apprentice"};
    EXPECT_EQ(shop.signals, kit);
    // Four payouts and the payment, to each service; the verification record waits in its queue.
    EXPECT_EQ(shop.Rows("tallybird_events.s3db"), tallybird + 5);
    // Coins, jokers, bombs and infinite lives make four rows, and the payment itself the fifth.
    EXPECT_EQ(shop.Rows("twsanalytics_events.s3db"), tws + 5);
    EXPECT_EQ(shop.Rows("payments.s3db"), 1);

    shop.signals.clear();
    shop.Buy("seafable_coins_pack_1");
    // The total includes the kit: 300 coins from it and 200 from this pack. The payer type moves
    // up again, from 1 to 2, with the second purchase.
    EXPECT_EQ(shop.signals, (std::vector<std::string>{"start", "coins " + std::to_string(coins + 500), "payer 2",
                                                      "success seafable_coins_pack_1"}));
    EXPECT_EQ(shop.Rows("payments.s3db"), 2);

    // Saved: the next run has both purchases, once, and nothing is delivered again.
    shop.Open();
    // Open closed the first run and started another on the same folder, so these values come from
    // disk. A second delivery of either purchase would show as more coins or a counter of 2.
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 500);
    EXPECT_EQ(shop.GetPlayer().GetBoostersAmount(BoosterType::Joker), jokers + 2);
    EXPECT_EQ(Counter("seafable_kit_apprentice"), 1);
    EXPECT_EQ(Counter("seafable_coins_pack_1"), 1);
    EXPECT_TRUE(shop.app->Store().UnconfirmedTransactions().empty());
}

TEST_F(PurchaseTest, FailuresGrantNothingAndEndAsTheFailureSignal) {
    struct Case {
        IAP::LocalPurchaseOutcome outcome;
        const char* name;
    };
    for (const Case& c :
         {Case{IAP::LocalPurchaseOutcome::RefuseReceipt, "refused receipt"},
          Case{IAP::LocalPurchaseOutcome::Cancel, "cancel"}, Case{IAP::LocalPurchaseOutcome::Fail, "declined"}}) {
        const int coins = shop.GetPlayer().HardCurrency();
        shop.signals.clear();
        // The outcome must be queued before the buy, which takes it as its result.
        shop.app->Store().QueueOutcome(c.outcome);
        shop.Buy("seafable_coins_pack_2");
        EXPECT_EQ(shop.signals, (std::vector<std::string>{"start", "failure seafable_coins_pack_2"})) << c.name;
        EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins) << c.name;
        EXPECT_EQ(Counter("seafable_coins_pack_2"), 0) << c.name;
        // Rows also gives 0 when the file does not exist, so this holds whether or not the table
        // was ever made.
        EXPECT_EQ(shop.Rows("payments.s3db"), 0) << c.name;
        EXPECT_TRUE(shop.app->Store().UnconfirmedTransactions().empty()) << "a refused receipt is forgotten";
    }
}

TEST_F(PurchaseTest, ASecondBuyWhileOneIsOpenIsRefusedAndTheFirstEndsOnce) {
    const int coins = shop.GetPlayer().HardCurrency();
    // Fired without running a frame, so this purchase is still open when the second one is asked
    // for.
    shop.scene->Resolve<BuyStoreProductSignal>()->Fire("seafable_coins_pack_1");
    shop.Buy("seafable_coins_pack_2");
    // The second buy fails at once, before the first has paid out anything. The frames run by Buy
    // then complete the first, whose 200 coins are the only grant.
    EXPECT_EQ(shop.signals, (std::vector<std::string>{"start", "failure seafable_coins_pack_2",
                                                      "coins " + std::to_string(coins + 200), "payer 1",
                                                      "success seafable_coins_pack_1"}));
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 200);
    // The next buy subscribes afresh.
    shop.signals.clear();
    shop.Buy("seafable_coins_pack_2");
    EXPECT_EQ(shop.signals.back(), "success seafable_coins_pack_2");
    // A subscription left over from the earlier buys would add a second success here.
    EXPECT_EQ(std::count(shop.signals.begin(), shop.signals.end(), "success seafable_coins_pack_2"), 1);
}

TEST_F(PurchaseTest, ASaleChainProductWithoutAnActiveChainGrantsItsCataloguePayouts) {
    // This folder has no sale chain manifest, so the grant can only come from the product's own
    // catalogue entry: 150 coins and one joker.
    const int coins = shop.GetPlayer().HardCurrency();
    const int jokers = shop.GetPlayer().GetBoostersAmount(BoosterType::Joker);
    shop.Buy("seafable_sale_chain_1");
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 150);
    EXPECT_EQ(shop.GetPlayer().GetBoostersAmount(BoosterType::Joker), jokers + 1);
    EXPECT_EQ(Counter("seafable_sale_chain_1"), 1);
    EXPECT_EQ(shop.signals.back(), "success seafable_sale_chain_1");
}

TEST_F(PurchaseTest, AMoneyBoxPurchaseEmptiesThePiggyBankIntoTheCoins) {
    // The amount is set by hand to an odd figure, so the coins gained can only come from the money
    // box and not from a fixed payout.
    shop.GetPlayer().MoneyBoxHardCurrency = 345;
    const int coins = shop.GetPlayer().HardCurrency();
    shop.signals.clear();
    shop.Buy("seafable_moneybox");
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 345);
    EXPECT_EQ(shop.GetPlayer().MoneyBoxHardCurrency, 0);
    // The balance grows by 345, yet no coins signal is in the list: this grant is not announced
    // the way a coin pack is.
    EXPECT_EQ(shop.signals, (std::vector<std::string>{"start", "payer 1", "success seafable_moneybox"}));
}

TEST(PurchaseStart, APurchaseOutsideTheCatalogueIsAnsweredCompleteAndGrantsNothing) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    // Written before the application is made, so the store finds a paid but unconfirmed purchase
    // when it starts.
    ASSERT_TRUE(Engine::Files::WriteAtomic(
        folder.Path() / IAP::LocalStore::TransactionsFileName,
        R"({"Transactions":[{"TransactionID":"t-1","ProductID":"ghost","Receipt":"{}","Deferred":false}]})"));
    PurchaseFixture shop(folder.Path());
    int failures = 0;
    int purchases = 0;
    // Open is not used because it runs on until the store has answered, and the failure would then
    // have fired before anyone subscribed.
    shop.app = Testing::MakeApplication(folder.Path());
    shop.app->Start();
    for (int i = 0; i < 10 && shop.project() == nullptr; ++i) shop.app->GetRuntime().RunFrames(1);
    ASSERT_NE(shop.project(), nullptr);
    ASSERT_FALSE(shop.Manager().Initialized()) << "subscribed before the store answers";
    // The sum tells the cases apart: one failure without a product gives 1, two give 2, and one
    // that carries a product gives 100.
    auto failed = shop.Manager().ProductPurchaseFailed.Add([&](const StoreProductPtr& p) { failures += p ? 100 : 1; });
    auto bought = shop.Manager().ProductPurchased.Add([&](const StoreProductPtr&) { ++purchases; });
    shop.app->GetRuntime().RunFrames(10);
    EXPECT_TRUE(shop.Manager().Initialized());
    EXPECT_EQ(failures, 1) << "one failure, without a product";
    EXPECT_EQ(purchases, 0);
    // Answering Complete takes the purchase off the store's list. Left there, it would come back
    // at every start.
    EXPECT_TRUE(shop.app->Store().UnconfirmedTransactions().empty()) << "answered Complete";
    EXPECT_EQ(shop.Rows("payments.s3db"), 0);
}

// A database file that does not read (a disk fault, a crash of another program) is kept aside at the start and
// a new one takes its place: the purchase's verification record and the reports are stored, and stay.
TEST(PurchaseStart, DamagedDatabasesAreKeptAsideAndThePurchaseIsRecordedInNewOnes) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    const std::vector<std::string> files = {"payments.s3db", "twsanalytics_events.s3db", "tallybird_events.s3db"};
    // Each text names its file, so the later check also shows that every copy was kept under the
    // right name.
    const auto garbage = [](const std::string& file) { return "garbage where " + file + " should be"; };
    for (const auto& file : files) folder.Write(file, garbage(file));
    PurchaseFixture shop(folder.Path());
    shop.Open();
    shop.Buy("seafable_kit_apprentice");
    EXPECT_EQ(shop.Rows("payments.s3db"), 1) << "the verification record";
    // Starting the game may store events of its own, so the five of the kit are a lower bound.
    EXPECT_GE(shop.Rows("tallybird_events.s3db"), 5);
    EXPECT_GE(shop.Rows("twsanalytics_events.s3db"), 5);
    for (const auto& file : files)
        EXPECT_EQ(Engine::Files::ReadText(folder / (file + ".corrupt-1")).ValueOr(""), garbage(file)) << file;

    shop.Open();
    EXPECT_EQ(shop.Rows("payments.s3db"), 1) << "kept for the next run";
    // A second copy would mean that the replacement made in the first run could not be read
    // either.
    for (const auto& file : files) EXPECT_FALSE(Engine::Files::Exists(folder / (file + ".corrupt-2"))) << file;
}

TEST(PurchaseManagerBeforeStart, ListsNothingAndABuyFails) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    IAP::LocalStore store(folder.Path(), "com.tidewell.game");
    auto settings = std::make_shared<PurchaseManagerSettings>();
    // Two entries share one id on purpose. Only the first has a type, and only the second has a
    // RefID, so a lookup shows which one it found.
    settings->Products.emplace_back().ID = "a";
    settings->Products.back().Type = "Moves";
    settings->Products.emplace_back().ID = "a";
    settings->Products.back().RefID = 2;
    // Nothing is bought after the start here: the fulfillment is never asked.
    struct GrantsEverything final : IPurchaseFulfillment {
        bool ValidatePurchase(IAP::AppStore, const IAP::Product&) override { return true; }
        IAP::PurchaseProcessingResult ProcessPurchase(const StoreProductPtr&) override {
            return IAP::PurchaseProcessingResult::Complete;
        }
    } fulfillment;
    PurchaseManager manager(settings, store, fulfillment);
    // The settings already hold both products, but the manager lists them only after Initialize.
    EXPECT_TRUE(manager.GetAllProducts().empty());
    EXPECT_EQ(manager.GetProductById("a"), nullptr);
    std::vector<StoreProductPtr> failed;
    auto connection = manager.ProductPurchaseFailed.Add([&](const StoreProductPtr& p) { failed.push_back(p); });
    manager.Buy("a");
    // The store has not been pumped, so the failure was raised within Buy itself. It must also
    // leave no purchase in progress, or later buys would be refused.
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_FALSE(manager.PurchaseInProgress());

    manager.Initialize(true, {});
    // The list is filled within the call, before the store answers. Until then a product has a
    // zero price and no price text.
    ASSERT_EQ(manager.GetAllProducts().size(), 2u);
    EXPECT_EQ(manager.GetProductById("a")->RefID(), 0) << "the first of two with one id";
    EXPECT_EQ(manager.GetProductsByType("Moves").size(), 1u);
    EXPECT_EQ(manager.GetProductById("a")->LocalizedPrice(), IAP::Decimal{});
    EXPECT_FALSE(manager.GetProductById("a")->LocalizedPriceString());
    EXPECT_EQ(manager.CurrentStore(), IAP::AppStore::GooglePlay);
    // Delivers the store's answer, which marks the manager as initialized and brings the prices.
    store.Pump();
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(manager.GetProductById("a")->LocalizedPrice(), IAP::LocalStore::TablePrice("a"));
    EXPECT_FALSE(manager.GetAllProducts()[1]->LocalizedPriceString()) << "records go to the first entry only";
}

}  // namespace
}  // namespace Tidewell::Purchasing
