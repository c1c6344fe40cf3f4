// The sale chain's steps as the whole application sells them: the game's own events manager builds the chain
// from the manifest kept from the last fetch, the desktop store takes the payment, and the fulfillment grants
// the step and moves the chain on in the purchase's own write.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/Game/BoosterType.h"
#include "events/IEventsManager.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/SaleChainEvent.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "tests/commerce/PurchaseFixture.h"
#include "tests/commerce/SaleChainManifest.h"

namespace Tidewell::Purchasing {
namespace {

using Testing::SaleChainManifest;

class SaleChainPurchaseTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        _log = Engine::Log::AddListener([this](Engine::LogLevel, const std::string& line) { log.push_back(line); });
        ASSERT_TRUE(Testing::WriteSaleChainManifest(folder.Path()));
        shop.Open();
    }
    Events::IEventsManager& Events() { return *shop.project()->Resolve<Events::IEventsManager>(); }
    Events::SaleChainEvent* Chain() { return Events().GetEvent<Events::SaleChainEvent>(); }
    int Logged(const std::string& part) const {
        int count = 0;
        for (const std::string& line : log) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    TestKit::TempFolder folder;
    Testing::PurchaseFixture shop{folder.Path()};
    std::vector<std::string> log;

private:
    Engine::Connection _log;
};

TEST_F(SaleChainPurchaseTest, TheChainIsBuiltActiveFromTheManifestWithItsSettings) {
    Events::SaleChainEvent* chain = Chain();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Id(), SaleChainManifest::Id);
    EXPECT_EQ(chain->Settings.StoreProductIDs,
              (std::vector<std::string>{"seafable_sale_chain_1", "seafable_sale_chain_2", "seafable_sale_chain_3"}));
    EXPECT_EQ(chain->NextProductId(), "seafable_sale_chain_1");
}

// Each row starts from a chain state, buys one product and looks at the grant and where the chain stands.
struct Step {
    const char* name;
    std::string lastPurchase;  // before
    std::string bought;
    std::string lastAfter;
    int coins;      // granted
    int jokers;     // granted
    bool finished;  // the event ended
    const char* logged;

    friend void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }
};

class SaleChainStepTest : public SaleChainPurchaseTest, public testing::WithParamInterface<Step> {};

TEST_P(SaleChainStepTest, GrantsTheStepOfTheProductAndMovesOnOnlyToTheNextOne) {
    const Step& step = GetParam();
    Events::SaleChainEvent* chain = Chain();
    ASSERT_NE(chain, nullptr);
    chain->LastPurchase = step.lastPurchase;
    const int coins = shop.GetPlayer().HardCurrency();
    const int jokers = shop.GetPlayer().GetBoostersAmount(Game::BoosterType::Joker);

    shop.Buy(step.bought);

    EXPECT_EQ(shop.signals.back(), "success " + step.bought);
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + step.coins);
    EXPECT_EQ(shop.GetPlayer().GetBoostersAmount(Game::BoosterType::Joker), jokers + step.jokers);
    EXPECT_EQ(chain->LastPurchase, step.lastAfter);
    EXPECT_EQ(Chain() == nullptr, step.finished) << "the chain is active until its last product is bought";
    EXPECT_EQ(chain->WasFinished(), step.finished);
    if (step.logged[0] != '\0') {
        EXPECT_EQ(Logged(step.logged), 1) << step.logged;
    }

    // What the next start reads: a step moved, and the finish, were written with the grant.
    if (step.lastAfter == step.lastPurchase) return;
    const std::string stored = shop.Preferences().GetString("game_event_" + std::to_string(SaleChainManifest::Id));
    const std::string last = step.lastAfter.empty() ? "null" : "\"" + step.lastAfter + "\"";
    EXPECT_NE(stored.find("\"last_purchase\":" + last), std::string::npos) << stored;
    EXPECT_NE(stored.find(std::string("\"was_finished\":") + (step.finished ? "true" : "false")), std::string::npos)
        << stored;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaleChainStepTest,
    testing::Values(Step{"First", "", "seafable_sale_chain_1", "seafable_sale_chain_1", 150, 1, false, ""},
                    Step{"Second", "seafable_sale_chain_1", "seafable_sale_chain_2", "seafable_sale_chain_2", 400, 0,
                         false, ""},
                    Step{"LastFinishes", "seafable_sale_chain_2", "seafable_sale_chain_3", "seafable_sale_chain_3",
                         1000, 3, true, ""},
                    // Paid for, so granted; the chain does not skip ahead nor go back.
                    Step{"AheadOfTheChain", "", "seafable_sale_chain_2", "", 400, 0, false, "bought out of order"},
                    Step{"AnEarlierStepAgain", "seafable_sale_chain_2", "seafable_sale_chain_1",
                         "seafable_sale_chain_2", 150, 1, false, "bought out of order"},
                    // A step no longer in the chain reads as the chain's start.
                    Step{"AfterAStaleStep", "seafable_sale_chain_old", "seafable_sale_chain_1", "seafable_sale_chain_1",
                         150, 1, false, ""}),
    [](const testing::TestParamInfo<Step>& row) { return std::string(row.param.name); });

TEST_F(SaleChainPurchaseTest, AProductOutsideTheChainGetsItsCataloguePayoutsAndNoStep) {
    Events::SaleChainEvent* chain = Chain();
    ASSERT_NE(chain, nullptr);
    chain->Settings.StoreProductIDs.pop_back();  // the chain no longer sells the third
    chain->Settings.Rewards.pop_back();
    EXPECT_TRUE(chain->GetCurrentPayout("seafable_sale_chain_3").empty());
    EXPECT_EQ(Logged("seafable_sale_chain_3 is not in the chain"), 1);

    const int coins = shop.GetPlayer().HardCurrency();
    shop.Buy("seafable_sale_chain_3");
    EXPECT_EQ(shop.GetPlayer().HardCurrency(), coins + 1000) << "the catalogue's payouts of what was paid for";
    EXPECT_EQ(Logged("is not in the active chain"), 1);
    EXPECT_TRUE(chain->LastPurchase.empty());
    EXPECT_NE(Chain(), nullptr);
}

TEST_F(SaleChainPurchaseTest, TheStepAndTheFinishSurviveTheNextStart) {
    shop.Buy("seafable_sale_chain_1");
    shop.Open();
    ASSERT_NE(Chain(), nullptr);
    EXPECT_EQ(Chain()->LastPurchase, "seafable_sale_chain_1");
    EXPECT_EQ(Chain()->NextProductId(), "seafable_sale_chain_2");
    shop.Buy("seafable_sale_chain_2");
    shop.Buy("seafable_sale_chain_3");
    EXPECT_EQ(Chain(), nullptr);
    shop.Open();
    EXPECT_EQ(Chain(), nullptr) << "a finished chain does not come back";
}

}  // namespace
}  // namespace Tidewell::Purchasing
