// Purchases paid through the live events: the piggy bank (the real event) and the sale chain. A small events
// manager of the test's own stands in behind its interface.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "board/Game.h"
#include "commerce/BuyPiggyBankCommand.h"
#include "commerce/PurchaseFulfillment.h"
#include "events/IEventsManager.h"
#include "events/PiggyBankEvent.h"
#include "events/SaleChainEvent.h"
#include "platform/engine/Log.h"
#include "tests/commerce/PurchaseFixture.h"

namespace Tidewell::Purchasing {
namespace {

// A sale chain that is active at all times and answers any product with the same payout, 7 coins
// and one police booster. It notes the ids it was asked for, so a test can check both the question
// and the grant.
struct SaleChain final : Events::SaleChainEvent {
    SaleChain()
        : SaleChainEvent(Events::SaleChainEventSettings{
              {"seafable_sale_chain_1", "seafable_sale_chain_2", "seafable_sale_chain_3"}, {}}) {}
    bool Active() const override { return true; }
    std::vector<Events::SaleChainEventPayout> GetCurrentPayout(const std::string& productId) const override {
        asked.push_back(productId);
        return {{"HardCurrency", "", 7}, {"Booster", "Police", 1}};
    }
    // Mutable because the const GetCurrentPayout appends to it.
    mutable std::vector<std::string> asked;
};

// Looks events up in a plain map and only counts saves. The pointers are not owned: the fixture
// keeps the events alive, and a test may clear the map to leave no event active.
struct EventsManager final : Events::IEventsManager {
    std::map<std::type_index, Events::BaseGameEvent*> active;
    int saves = 0;
    void SaveEvent(Events::BaseGameEvent&) override { ++saves; }

protected:
    // The lookup matches the exact type asked for, not a derived one. The test's sale chain is
    // therefore registered under SaleChainEvent, and under its own type it would not be found.
    Events::BaseGameEvent* FindActive(const std::type_info& type) override {
        auto it = active.find(type);
        return it == active.end() ? nullptr : it->second;
    }
};

class LiveEventPurchaseTest : public testing::Test {
protected:
    // The shop opens first because the piggy bank event takes a pointer to its player. The lobby
    // container comes last, as a child of the project container, and gets its bindings before it
    // starts.
    void SetUp() override {
        Engine::Log::SetConsole(false);
        shop.Open();
        Events::PiggyBankEventSettings settings;
        // With these numbers a level total of 60 puts 120 coins in the box, and a box holding
        // under 100 is not for sale.
        settings.CurrencyRewardPerLevelMultiplier = 2;
        settings.MinHardCurrencyForReward = 100;
        settings.MaxHardCurrencyForReward = 300;
        settings.StoreProductID = "seafable_moneybox";
        piggyBank = std::make_unique<Events::PiggyBankEvent>(settings, &shop.GetPlayer());
        piggyBank->SetActive(true);
        // Starts above zero so that a reset can be seen.
        piggyBank->LossCounter = 4;
        events->active[typeid(Events::PiggyBankEvent)] = piggyBank.get();
        events->active[typeid(Events::SaleChainEvent)] = &saleChain;
        lobby = std::make_shared<Inject::Container>(*shop.project(), "lobby");
        lobby->BindInstanceAs<Events::IEventsManager>(events);
        lobby->BindSignal<BuyPiggyBankSignal>().ToCommand<BuyPiggyBankCommand>();
        lobby->Start();
    }
    void TearDown() override {
        lobby->Dispose();
        lobby.reset();
    }
    // The fulfillment with the stand-in events manager, for a product as the store delivers it.
    int Counter() {
        // Reads the stored purchase count of the piggy bank product; 0 when nothing was stored
        // yet.
        return shop.app->Preferences().GetInt(PurchaseFulfillment::PurchasedItemKeyOf("seafable_moneybox"), 0);
    }
    // Hands a product straight to a fulfillment built from the lobby, which sees the events
    // manager bound there. The buy command and its minimum check are bypassed. A failed assertion
    // here leaves only this helper, not the calling test.
    void Fulfil(const std::string& id) {
        auto fulfillment = lobby->Instantiate<PurchaseFulfillment>();
        auto product = shop.Manager().GetProductById(id);
        ASSERT_NE(product, nullptr);
        // A purchase of its own: a transaction granted once is not granted again.
        IAP::Product record = product->InternalProduct().value_or(IAP::Product{});
        record.TransactionId = "test-" + std::to_string(++_purchases);
        product->SetInternalProduct(record);
        fulfillment->ProcessPurchase(product);
    }

    TestKit::TempFolder folder;
    // Declared before the piggy bank so that it is destroyed after it: the event holds a pointer
    // to the shop's player.
    Testing::PurchaseFixture shop{folder.Path()};
    std::unique_ptr<Events::PiggyBankEvent> piggyBank;
    SaleChain saleChain;
    std::shared_ptr<EventsManager> events = std::make_shared<EventsManager>();
    std::shared_ptr<Inject::Container> lobby;

private:
    int _purchases = 0;
};

TEST_F(LiveEventPurchaseTest, ASaleChainProductGrantsTheActiveStepsPayoutsInsteadOfItsOwn) {
    const int coins = shop.GetPlayer().HardCurrency();
    const int police = shop.GetPlayer().GetBoostersAmount(Game::BoosterType::Police);
    Fulfil("seafable_sale_chain_2");
    // Comparing the whole list also proves that the chain was asked just once.
    EXPECT_EQ(saleChain.asked, std::vector<std::string>{"seafable_sale_chain_2"});
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 7);
    EXPECT_EQ(shop.GetPlayer().GetBoostersAmount(Game::BoosterType::Police), police + 1);
}

TEST_F(LiveEventPurchaseTest, ThePiggyBankIsBoughtThroughItsEventEmptiedIntoTheCoinsAndItsLossesReset) {
    // Lies between the minimum of 100 and the maximum of 300, so the box can be sold and its full
    // content is paid out.
    shop.GetPlayer().MoneyBoxHardCurrency = 260;
    const int coins = shop.GetPlayer().HardCurrency();
    std::vector<std::string> order;
    // The three subscriptions write into one list, which shows the order across signals and not
    // only that each was fired.
    auto start = shop.project()->Resolve<StoreProductBoughtStartSignal>()->Subscribe([&] { order.push_back("start"); });
    auto success = shop.project()->Resolve<StoreProductBoughtSuccessSignal>()->Subscribe(
        [&](const StoreProductPtr& p) { order.push_back("success " + p->ID()); });
    auto currency = lobby->Resolve<HardCurrencyUpdateSignal>()->Subscribe(
        [&](int n) { order.push_back("coins " + std::to_string(n)); });
    lobby->Resolve<BuyPiggyBankSignal>()->Fire();
    shop.app->GetRuntime().RunFrames(3);
    // Bought through the manager's own fulfillment, which has no events manager: the event is reset by the
    // reports' rule only when one is bound, so the coins alone are checked here.
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 260);
    EXPECT_EQ(shop.GetPlayer().MoneyBoxHardCurrency, 0);
    // The coins must be granted before success is announced, so a listener to the success signal
    // already finds the new balance.
    EXPECT_EQ(order,
              (std::vector<std::string>{"start", "coins " + std::to_string(coins + 260), "success seafable_moneybox"}));

    // The fulfillment with the event bound resets its loss counter and stores it.
    shop.GetPlayer().MoneyBoxHardCurrency = 40;
    // 40 is under the selling minimum, but this path does not check it. The balance ends at 260 +
    // 40 = 300 above the start.
    Fulfil("seafable_moneybox");
    EXPECT_EQ(piggyBank->LossCounter, 0);
    // The reports run in the start-up command's own callbacks, where no events manager is bound yet.
    EXPECT_EQ(events->saves, 1);
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 300);
}

TEST_F(LiveEventPurchaseTest, AFullBankBoughtTwiceGrantsOnceAndTheSecondBuyIsRefusedUnpaid) {
    shop.GetPlayer().MoneyBoxHardCurrency = 300;
    const int coins = shop.GetPlayer().HardCurrency();
    std::vector<std::string> order;
    auto start = shop.project()->Resolve<StoreProductBoughtStartSignal>()->Subscribe([&] { order.push_back("start"); });
    auto success = shop.project()->Resolve<StoreProductBoughtSuccessSignal>()->Subscribe(
        [&](const StoreProductPtr& p) { order.push_back("success " + p->ID()); });
    auto failure = shop.project()->Resolve<StoreProductBoughtFailureSignal>()->Subscribe(
        [&](const StoreProductPtr& p) { order.push_back("failure " + (p ? p->ID() : std::string("none"))); });
    // The first pass sells the full box and leaves 0 in it. The second finds it under the minimum
    // and reports a failure without a start, so no payment is asked for.
    for (int i = 0; i < 2; ++i) {
        lobby->Resolve<BuyPiggyBankSignal>()->Fire();
        shop.app->GetRuntime().RunFrames(3);
    }
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 300);
    EXPECT_EQ(shop.GetPlayer().MoneyBoxHardCurrency, 0);
    // Only a fulfilled purchase raises the stored count; the refused one leaves it at 1.
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "success seafable_moneybox", "failure seafable_moneybox"}));

    // Filled again by won levels, it sells again.
    Game::Game game;
    game.LevelResult = std::make_shared<Game::LevelResult>();
    // 60 times the multiplier of 2 gives 120 coins, enough to pass the minimum of 100 again.
    game.LevelResult->Total = 60;
    ASSERT_TRUE(piggyBank->ProcessLevelComplete(game, shop.GetPlayer()));
    EXPECT_EQ(shop.GetPlayer().MoneyBoxHardCurrency, 120);
    lobby->Resolve<BuyPiggyBankSignal>()->Fire();
    shop.app->GetRuntime().RunFrames(3);
    // Both sales together: 300 + 120.
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 420);
    EXPECT_EQ(Counter(), 2);
}

TEST_F(LiveEventPurchaseTest, ABoxBelowItsMinimumIsNotSold) {
    // One coin short of the minimum, the nearest amount that must be refused. The refusal comes as
    // a failure signal with no start before it, and neither the box nor the balance changes.
    shop.GetPlayer().MoneyBoxHardCurrency = 99;
    const int coins = shop.GetPlayer().HardCurrency();
    int starts = 0;
    int failures = 0;
    auto start = shop.project()->Resolve<StoreProductBoughtStartSignal>()->Subscribe([&] { ++starts; });
    auto failure = shop.project()->Resolve<StoreProductBoughtFailureSignal>()->Subscribe(
        [&](const StoreProductPtr&) { ++failures; });
    lobby->Resolve<BuyPiggyBankSignal>()->Fire();
    shop.app->GetRuntime().RunFrames(3);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(shop.GetPlayer().MoneyBoxHardCurrency, 99);
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins);
}

TEST_F(LiveEventPurchaseTest, WithoutAPiggyBankEventTheBuyDoesNothing) {
    // FindActive now returns null, so the command runs without an event to read its product from.
    events->active.clear();
    int starts = 0;
    auto start = shop.project()->Resolve<StoreProductBoughtStartSignal>()->Subscribe([&] { ++starts; });
    lobby->Resolve<BuyPiggyBankSignal>()->Fire();
    shop.app->GetRuntime().RunFrames(3);
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace Tidewell::Purchasing
