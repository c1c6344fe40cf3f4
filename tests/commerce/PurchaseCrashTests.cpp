// A purchase survives the program being killed between payment and confirmation: a child process buys and
// is killed (SIGKILL) at the store's scripted moment; the next start on the same data folder delivers the
// purchase once and grants it once, whether the kill came before the grant or after the grant was saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "commerce/PurchaseFulfillment.h"
#include "events/IEventsManager.h"
#include "events/SaleChainEvent.h"
#include "platform/engine/Log.h"
#include "platform/purchasing/LocalStore.h"
#include "tests/commerce/PurchaseFixture.h"
#include "tests/commerce/SaleChainManifest.h"

namespace Tidewell::Purchasing {
namespace {

using Step = IAP::LocalStore::Step;

constexpr const char* ChildFolderVariable = "TIDEWELL_CRASH_CHILD_FOLDER";
constexpr const char* ChildStepVariable = "TIDEWELL_CRASH_CHILD_STEP";
constexpr const char* ChildProductVariable = "TIDEWELL_CRASH_CHILD_PRODUCT";
constexpr const char* Kit = "seafable_kit_apprentice";

// The child: a run that buys a kit (or the product its environment names) and is killed at the step its environment names. It runs in a fresh
// process of this program (fork and exec), since a forked copy of a process with threads may hang on a lock
// one of them held.
TEST(PurchaseCrashChild, BuysAndIsKilled) {
    const char* folder = std::getenv(ChildFolderVariable);
    const char* step = std::getenv(ChildStepVariable);
    if (folder == nullptr || step == nullptr) GTEST_SKIP() << "run by PurchaseCrashTest only";
    Engine::Log::SetConsole(false);
    const Step killAt = std::string(step) == "0" ? Step::PurchaseWritten : Step::BeforeConfirm;
    Testing::PurchaseFixture shop(folder);
    shop.Open();
    shop.app->Store().SetStepHook([killAt](Step reached) {
        if (reached == killAt) ::raise(SIGKILL);
    });
    const char* product = std::getenv(ChildProductVariable);
    shop.Buy(product != nullptr ? product : Kit);
    ::_exit(3);  // not killed: the hook was never reached
}

// Starts this program again as the child above and waits for it.
int RunChild(const std::filesystem::path& folder, Step step, const char* product = Kit) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::setenv(ChildFolderVariable, folder.c_str(), 1);
        ::setenv(ChildStepVariable, step == Step::PurchaseWritten ? "0" : "1", 1);
        ::setenv(ChildProductVariable, product, 1);
        char program[] = "/proc/self/exe";
        char filter[] = "--gtest_filter=PurchaseCrashChild.BuysAndIsKilled";
        char* argv[] = {program, filter, nullptr};
        ::execv(program, argv);
        ::_exit(4);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return status;
}

class PurchaseCrashTest : public testing::TestWithParam<Step> {};

TEST_P(PurchaseCrashTest, TheNextStartDeliversTheKilledPurchaseOnceAndGrantsItOnce) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    int coins = 0;
    int jokers = 0;
    {
        Testing::PurchaseFixture first(folder.Path());  // a saved profile to start from
        first.Open();
        coins = first.GetPlayer().HardCurrency();
        jokers = first.GetPlayer().GetBoostersAmount(Game::BoosterType::Joker);
    }
    const int status = RunChild(folder.Path(), GetParam());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;

    Testing::PurchaseFixture next(folder.Path());
    int delivered = 0;
    next.app = Testing::MakeApplication(folder.Path());
    ASSERT_EQ(next.app->Store().UnconfirmedTransactions().size(), 1u) << "the paid purchase is on disk";
    next.app->Start();
    for (int i = 0; i < 10 && next.project() == nullptr; ++i) next.app->GetRuntime().RunFrames(1);
    ASSERT_NE(next.project(), nullptr);
    ASSERT_FALSE(next.Manager().Initialized()) << "subscribed before the store answers";
    auto bought = next.Manager().ProductPurchased.Add([&](const StoreProductPtr&) { ++delivered; });
    next.app->GetRuntime().RunFrames(10);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(next.app->Store().UnconfirmedTransactions().empty());
    EXPECT_EQ(next.GetPlayer().HardCurrency(), coins + 300);
    EXPECT_EQ(next.GetPlayer().GetBoostersAmount(Game::BoosterType::Joker), jokers + 2);
    EXPECT_EQ(next.Preferences().GetInt(PurchaseFulfillment::PurchasedItemKeyOf("seafable_kit_apprentice")), 1);
    bought.Disconnect();
    next.Close();

    // And once more: nothing is left to deliver.
    Testing::PurchaseFixture last(folder.Path());
    last.Open();
    EXPECT_EQ(last.GetPlayer().HardCurrency(), coins + 300);
}

std::string StepName(const testing::TestParamInfo<Step>& step) {
    return step.param == Step::PurchaseWritten ? std::string("BeforeTheGrant") : std::string("AfterTheSavedGrant");
}

INSTANTIATE_TEST_SUITE_P(Steps, PurchaseCrashTest, testing::Values(Step::PurchaseWritten, Step::BeforeConfirm),
                         StepName);

// A step of the sale chain paid for and killed: the next start grants the step once and the chain stands
// after it once, whether the kill came before the grant or after the grant and the step were saved.
class SaleChainCrashTest : public testing::TestWithParam<Step> {
protected:
    static Events::SaleChainEvent* Chain(Testing::PurchaseFixture& shop) {
        return shop.project()->Resolve<Events::IEventsManager>()->GetEvent<Events::SaleChainEvent>();
    }
};

TEST_P(SaleChainCrashTest, TheNextStartDeliversTheKilledStepOnceAndTheChainMovesOnOnce) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    ASSERT_TRUE(Testing::WriteSaleChainManifest(folder.Path()));
    int coins = 0;
    {
        Testing::PurchaseFixture first(folder.Path());
        first.Open();
        ASSERT_NE(Chain(first), nullptr);
        coins = first.GetPlayer().HardCurrency();
    }
    const int status = RunChild(folder.Path(), GetParam(), "seafable_sale_chain_1");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;

    Testing::PurchaseFixture next(folder.Path());
    next.Open();
    ASSERT_TRUE(next.app->Store().UnconfirmedTransactions().empty());
    EXPECT_EQ(next.GetPlayer().HardCurrency(), coins + 150);
    ASSERT_NE(Chain(next), nullptr);
    EXPECT_EQ(Chain(next)->LastPurchase, "seafable_sale_chain_1") << "the paid step is not lost";
    // The chain sells its second step now, once.
    next.Buy("seafable_sale_chain_2");
    EXPECT_EQ(Chain(next)->LastPurchase, "seafable_sale_chain_2");
    EXPECT_EQ(next.GetPlayer().HardCurrency(), coins + 150 + 400);
    next.Close();

    Testing::PurchaseFixture last(folder.Path());
    last.Open();
    EXPECT_EQ(last.GetPlayer().HardCurrency(), coins + 150 + 400);
    ASSERT_NE(Chain(last), nullptr);
    EXPECT_EQ(Chain(last)->LastPurchase, "seafable_sale_chain_2");
}

INSTANTIATE_TEST_SUITE_P(Steps, SaleChainCrashTest, testing::Values(Step::PurchaseWritten, Step::BeforeConfirm),
                         StepName);

}  // namespace
}  // namespace Tidewell::Purchasing
