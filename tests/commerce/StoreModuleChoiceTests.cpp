// The start-up's choice of store modules, the full-screen exit before a purchase, and a purchase whose price
// did not read, which reports no revenue.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "commerce/InitializePurchaseManagerCommand.h"
#include "online/AppsFlyer/AFManager.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"
#include "tests/commerce/PurchaseFixture.h"

namespace Tidewell::Purchasing {
namespace {

using Engine::PlatformType;

// Without a social API the kind is None and the standard store stays, even in the web player.
// Types 3 and 23 have modules of their own, and the other listed values, 0 included, fall to
// Social. The flag is false only where a social API type meets the web player.
TEST(StoreModuleChoice, TheSocialPlatformPicksTheModuleAndTheWebPlayerDropsTheStandardOne) {
    struct Case {
        std::optional<int> ApiType;
        PlatformType Platform;
        StoreModuleChoice Expected;
    };
    const Case cases[] = {
        {std::nullopt, PlatformType::Android, {StoreModuleKind::None, true}},
        {std::nullopt, PlatformType::WebPlayer, {StoreModuleKind::None, true}},
        {3, PlatformType::WebPlayer, {StoreModuleKind::Facebook, false}},
        {3, PlatformType::Android, {StoreModuleKind::Facebook, true}},
        {23, PlatformType::WebPlayer, {StoreModuleKind::FacebookInstant, false}},
        {23, PlatformType::Android, {StoreModuleKind::FacebookInstant, true}},
        {1, PlatformType::WebPlayer, {StoreModuleKind::Social, false}},
        {100, PlatformType::Android, {StoreModuleKind::Social, true}},
        {0, PlatformType::WebPlayer, {StoreModuleKind::Social, false}},
    };
    for (const auto& c : cases) {
        // Both traces stay active for the row, so a failure names the API type and the platform
        // together.
        SCOPED_TRACE(c.ApiType ? std::to_string(*c.ApiType) : "no social API");
        SCOPED_TRACE(static_cast<int>(c.Platform));
        EXPECT_EQ(InitializePurchaseManagerCommand::ChooseModules(c.ApiType, c.Platform), c.Expected);
    }
}

// Follows the choice through to a running shop: the manager initialises and reports the Google
// Play store.
TEST(StoreModuleChoice, WithoutASocialApiTheStandardStoreServes) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    Testing::PurchaseFixture shop(folder.Path());
    shop.Open();
    EXPECT_TRUE(shop.Manager().Initialized());
    EXPECT_EQ(shop.Manager().CurrentStore(), IAP::AppStore::GooglePlay);
}

TEST(BuyStoreProduct, FullScreenIsLeftBeforeThePurchaseStarts) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    Testing::PurchaseFixture shop(folder.Path());
    shop.Open();
    Render::Renderer& renderer = shop.app->Graphics().GetRenderer();
    renderer.SetFullscreen(true);
    ASSERT_TRUE(renderer.IsFullscreen());
    // Optional, so that a signal that never fired can be told from one that fired outside
    // full-screen mode.
    std::optional<bool> fullscreenAtStart;
    // The mode is read inside the handler, at the moment the purchase starts; reading it after
    // Buy() would not show which came first. The returned handle is kept in a local, so the
    // subscription spans both purchases.
    auto started = shop.project()->Resolve<StoreProductBoughtStartSignal>()->Subscribe(
        [&] { fullscreenAtStart = renderer.IsFullscreen(); });
    shop.Buy("seafable_coins_pack_1");
    ASSERT_TRUE(fullscreenAtStart.has_value());
    EXPECT_FALSE(*fullscreenAtStart);
    EXPECT_EQ(shop.signals.back(), "success seafable_coins_pack_1");

    // Out of full-screen mode it stays out.
    shop.Buy("seafable_coins_pack_1");
    EXPECT_FALSE(renderer.IsFullscreen());
}

TEST(PurchaseReports, APriceThatDidNotReadReportsNoRevenue) {
    Engine::LogCapture log;
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    Testing::PurchaseFixture shop(folder.Path());
    shop.Open();
    auto& project = *shop.project();
    // The Facebook SDK and the attribution SDK are both started first. Otherwise the checks at the
    // end would pass merely because nothing was able to report.
    shop.app->FacebookSdk().SetInitSucceeds(true);
    shop.app->FacebookSdk().Init({}, {});
    shop.app->FacebookSdk().Pump();
    project.Resolve<EventLogger::AFManager>()->Initialize("key", "app");
    auto& attribution =
        dynamic_cast<Attribution::LocalAttributionSdk&>(*project.Resolve<Attribution::IAttributionSdk>());
    // Counted after the start-up, so events sent while initialising do not blur the comparison.
    const auto sentBefore = attribution.SentEvents().size();

    auto product = shop.Manager().GetProductById("seafable_coins_pack_1");
    ASSERT_NE(product, nullptr);
    // A copy of the store's record is changed and put back: the price becomes the default value
    // and is flagged as unreadable, while the other fields keep what the store gave.
    IAP::Product record = *product->InternalProduct();
    record.Metadata.LocalizedPrice = {};
    record.Metadata.PriceUnreadable = true;
    product->SetInternalProduct(record);
    auto command = project.Instantiate<InitializePurchaseManagerCommand>();
    // Currency, type and payout are all filled in, which leaves the price as the one thing
    // lacking.
    PaymentsValidation::IapVerifiedProduct verified;
    verified.ID = "seafable_coins_pack_1";
    verified.RefID = 12;
    verified.IsoCurrencyCode = "EUR";
    verified.ProductType = "Currency";
    verified.Payouts.push_back({"HardCurrency", "", 200});
    // Called directly, so only the reporting step runs and no purchase goes through the store.
    command->ProcessPurchaseEvents(verified);

    EXPECT_TRUE(log.Contains("The price of seafable_coins_pack_1 did not read: no revenue is reported"));
    EXPECT_TRUE(shop.app->FacebookSdk().LoggedPurchases().empty());
    EXPECT_EQ(attribution.SentEvents().size(), sentBefore);
}

}  // namespace
}  // namespace Tidewell::Purchasing
