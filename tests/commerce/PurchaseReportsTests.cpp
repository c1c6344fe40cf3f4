// The reports of one purchase: both analytics services get the converted price and currency, Facebook the
// converted price, the attribution service the price as the store gave it; cheaters reach neither of the last two.
#include <gtest/gtest.h>

#include <string>

#include "commerce/InitializePurchaseManagerCommand.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/AppsFlyer/AppsFlyerEventLogger.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/engine/Log.h"
#include "tests/commerce/PurchaseFixture.h"

namespace Tidewell::Purchasing {
namespace {

// The data column of every row of an analytics database, joined.
std::string RowsText(const std::filesystem::path& file) {
    // A second connection to a file the running application also uses, so it sees only what has
    // already been written.
    Storage::Database database(file);
    // No order is asked for, so callers search the joined text and do not rely on the position of
    // a row.
    auto select = database.Prepare("SELECT data FROM events");
    std::string text;
    while (select.Step()) text += select.ColumnText(0) + "\n";
    return text;
}

TEST(PurchaseReports, APriceInVkIsReportedConvertedToTheAnalyticsAndFacebookButNotToAttribution) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    Testing::PurchaseFixture shop(folder.Path());
    shop.Open();
    auto& project = *shop.project();
    // The outcome is scripted before Init asks for it, and the SDK is pumped before any purchase
    // is reported.
    shop.app->FacebookSdk().SetInitSucceeds(true);
    shop.app->FacebookSdk().Init({}, {});
    shop.app->FacebookSdk().Pump();
    project.Resolve<EventLogger::AFManager>()->Initialize("key", "app");
    // The cast to a reference throws if another implementation is bound, so the test cannot go on
    // without the list of sent events.
    auto& attribution =
        dynamic_cast<Attribution::LocalAttributionSdk&>(*project.Resolve<Attribution::IAttributionSdk>());
    // Starting the application may already have sent events, so the checks count from here.
    const auto sentBefore = attribution.SentEvents().size();
    // The command is called directly with a hand-made record: nothing is bought in the store, and
    // only the reporting is exercised.
    auto command = project.Instantiate<InitializePurchaseManagerCommand>();

    PaymentsValidation::IapVerifiedProduct record;
    record.ID = "seafable_coins_pack_1";
    record.RefID = 12;
    // The price is 10 VK and the expected reports say 64.0 RUB, which is 6.4 roubles for one VK.
    record.LocalizedPrice = IAP::Decimal::FromUnits(10);
    record.IsoCurrencyCode = "VK";
    record.ProductType = "Currency";
    record.Payouts.push_back({"HardCurrency", "", 200});
    // An amount used nowhere else in the record, so finding it in the rows would show that soft
    // currency was reported.
    record.Payouts.push_back({"SoftCurrency", "", 99});
    command->ProcessPurchaseEvents(record);

    const std::string tallybird = RowsText(folder.Path() / "tallybird_events.s3db");
    const std::string tws = RowsText(folder.Path() / "twsanalytics_events.s3db");
    EXPECT_NE(tallybird.find(R"("amount":"64.0")"), std::string::npos) << tallybird;
    EXPECT_NE(tallybird.find(R"("currency":"RUB")"), std::string::npos) << tallybird;
    EXPECT_NE(tws.find(R"("amount":"64.0")"), std::string::npos) << tws;
    EXPECT_EQ(tws.find(R"("amount":99)"), std::string::npos) << "soft currency is not reported";
    ASSERT_EQ(shop.app->FacebookSdk().LoggedPurchases().size(), 1u);
    // Facebook gets the price as a float, so it is compared with a tolerance and not as text.
    EXPECT_FLOAT_EQ(shop.app->FacebookSdk().LoggedPurchases()[0].Price, 64.0f);
    EXPECT_EQ(shop.app->FacebookSdk().LoggedPurchases()[0].Currency, "RUB");
    ASSERT_EQ(attribution.SentEvents().size(), sentBefore + 1);
    const auto& purchase = attribution.SentEvents().back();
    EXPECT_EQ(purchase.Name, "af_purchase");
    // The values are a list of pairs, so their order counts too. The price stays at 10.0 VK, and
    // the content id is the record's RefID, not its ID.
    EXPECT_EQ(purchase.Values, (Attribution::EventValues{{"af_revenue", "10.0"},
                                                         {"af_price", "10.0"},
                                                         {"af_content_id", "12"},
                                                         {"af_content_type", "Currency"},
                                                         {"af_currency", "VK"},
                                                         {"af_quantity", "1"}}));

    // The record is the same as before; only the player's flag differs. Both counts must therefore
    // stay where the first call left them.
    shop.GetPlayer().Cheater = true;
    command->ProcessPurchaseEvents(record);
    EXPECT_EQ(shop.app->FacebookSdk().LoggedPurchases().size(), 1u);
    EXPECT_EQ(attribution.SentEvents().size(), sentBefore + 1);
}

TEST(PurchaseReports, TheAttributionLoggersPurchaseEventCarriesTheProduct) {
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    Testing::PurchaseFixture shop(folder.Path());
    shop.Open();
    auto& project = *shop.project();
    auto& attribution =
        dynamic_cast<Attribution::LocalAttributionSdk&>(*project.Resolve<Attribution::IAttributionSdk>());
    auto product = shop.Manager().GetProductById("seafable_coins_pack_1");
    ASSERT_NE(product, nullptr);
    const auto before = attribution.SentEvents().size();
    project.Resolve<EventLogger::AppsFlyerEventLogger>()->LogPurchase(*product);
    // LogPurchase may send more than one event, so the test asks for at least one and reads the
    // first new one, at index before.
    ASSERT_GE(attribution.SentEvents().size(), before + 1);
    const auto& sent = attribution.SentEvents()[before];
    EXPECT_EQ(sent.Name, "af_purchase");
    // Positions are fixed here: the SKU is the seventh pair and the price the second. Adding a
    // pair ahead of them breaks these lines.
    EXPECT_EQ(sent.Values[6], (std::pair<std::string, std::string>{"SKU", "seafable_coins_pack_1"}));
    EXPECT_EQ(sent.Values[1].second, product->LocalizedPrice().ToString());
}

}  // namespace
}  // namespace Tidewell::Purchasing
