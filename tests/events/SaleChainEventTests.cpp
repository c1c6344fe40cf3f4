// The sale chain's own rules: where the chain stands after a stored last purchase, the payouts of a step, and
// the stored state as the next start reads it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "events/SaleChainEvent.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "tests/events/EventsFixture.h"

namespace Tidewell::Events {
namespace {

// Products and rewards are paired by position, so the second product pays the second amount, 20.
SaleChainEventSettings ThreeSteps() {
    SaleChainEventSettings settings;
    settings.StoreProductIDs = {"a_sale_chain_1", "a_sale_chain_2", "a_sale_chain_3"};
    for (int amount : {10, 20, 30}) settings.Rewards.push_back({{{"HardCurrency", "", amount}}});
    return settings;
}

// One stored last purchase and what the chain must answer for it. For a completed chain, next
// equals the number of products and there is no next id.
struct Standing {
    std::string lastPurchase;
    std::size_t next;
    std::optional<std::string> nextId;
    bool completed;
};

TEST(SaleChainEvent, StandsAfterTheLastPurchaseAndStartsOverAfterAnIdOutsideTheChain) {
    // The next index is the last purchase's position plus one: the second product is at index 1,
    // so index 2 follows. An empty or unknown id gives 0, the start of the chain.
    const std::vector<Standing> rows = {
        {"", 0, "a_sale_chain_1", false},
        {"a_sale_chain_1", 1, "a_sale_chain_2", false},
        {"a_sale_chain_2", 2, "a_sale_chain_3", false},
        {"a_sale_chain_3", 3, std::nullopt, true},
        {"gone_sale_chain_9", 0, "a_sale_chain_1", false},
    };
    for (const Standing& row : rows) {
        SCOPED_TRACE(row.lastPurchase);
        SaleChainEvent chain(ThreeSteps());
        chain.LastPurchase = row.lastPurchase;
        EXPECT_EQ(chain.NextIndex(), row.next);
        EXPECT_EQ(chain.NextProductId(), row.nextId);
        EXPECT_EQ(chain.Completed(), row.completed);
        // Completing the chain is what ends the event, so both answers must agree in every row.
        EXPECT_EQ(chain.MustBeFinished(), row.completed);
    }
}

TEST(SaleChainEvent, RecordsOnlyTheNextProduct) {
    SaleChainEvent chain(ThreeSteps());
    // Skipping ahead is refused and leaves the stored purchase untouched.
    EXPECT_FALSE(chain.RecordPurchase("a_sale_chain_2"));
    EXPECT_TRUE(chain.LastPurchase.empty());
    EXPECT_TRUE(chain.RecordPurchase("a_sale_chain_1"));
    // After the first purchase the second product is next, so the same rule that refuses skipping
    // also refuses a repeat.
    EXPECT_FALSE(chain.RecordPurchase("a_sale_chain_1")) << "a step is recorded once";
    EXPECT_EQ(chain.LastPurchase, "a_sale_chain_1");
}

TEST(SaleChainEvent, APayoutIsTheStepsOwnAndAnIdOutsideTheChainHasNoneAndIsLogged) {
    Testing::LogRecorder log;
    Engine::Log::SetConsole(false);
    SaleChainEvent chain(ThreeSteps());
    ASSERT_EQ(chain.GetCurrentPayout("a_sale_chain_2").size(), 1u);
    EXPECT_EQ(chain.GetCurrentPayout("a_sale_chain_2")[0].Amount, 20);
    EXPECT_TRUE(chain.GetCurrentPayout("other_sale_chain_1").empty());
    EXPECT_EQ(log.Count("other_sale_chain_1 is not in the chain"), 1);
    chain.Settings.Rewards.pop_back();  // settings without the third step's reward
    EXPECT_TRUE(chain.GetCurrentPayout("a_sale_chain_3").empty());
    // The id is still among the products, so this is logged differently from an id outside the
    // chain. Both cases pay nothing.
    EXPECT_EQ(log.Count("a_sale_chain_3 has no reward"), 1);
    // The console switch is shared by the whole process, so it is turned back on for the tests
    // that follow.
    Engine::Log::SetConsole(true);
}

TEST(SaleChainEvent, StoresItsStateAfterTheBaseKeysAndReadsBadValuesAsNone) {
    SaleChainEvent chain(ThreeSteps());
    EventStateDictionary empty;
    chain.ToDictionary(empty);
    // The text is compared whole, which fixes the key order as well. No purchase is written as
    // null, not as an empty string.
    EXPECT_EQ(Json::Write(Json::Value(empty)),
              R"({"was_started":false,"was_finished":false,"runned":false,"last_purchase":null})");

    chain.SetRunned(true);
    chain.LastPurchase = "a_sale_chain_2";
    EventStateDictionary state;
    chain.ToDictionary(state);
    SaleChainEvent read(ThreeSteps());
    read.FromDictionary(state);
    EXPECT_TRUE(read.Runned());
    EXPECT_EQ(read.LastPurchase, "a_sale_chain_2");

    Json::Value bad;
    ASSERT_TRUE(Json::Read(R"({"runned": "yes", "last_purchase": 7})", bad));
    // This chain already holds a good state from the read above, so the checks show that bad
    // values overwrite it with the defaults and do not leave the old values standing.
    read.FromDictionary(bad.AsObject());
    EXPECT_FALSE(read.Runned());
    EXPECT_TRUE(read.LastPurchase.empty());

    read.LastPurchase = "a_sale_chain_1";
    read.SetRunned(true);
    read.ShowWindow = true;
    // The reset covers the base state, the last purchase and also the window flag, which is not
    // among the stored keys.
    read.ResetEventState();
    EXPECT_FALSE(read.Runned());
    EXPECT_FALSE(read.ShowWindow);
    EXPECT_TRUE(read.LastPurchase.empty());
}

}  // namespace
}  // namespace Tidewell::Events
