/*
 * Drives LocalAttributionSdk with a receiver that counts its callbacks. Start reports both kinds
 * of data as failed, and sent events can be read back afterwards. Init supplies the receiver and
 * has to come before Start, which otherwise throws.
 */
#include "platform/attribution/LocalAttributionSdk.h"

#include <gtest/gtest.h>

namespace Attribution {
namespace {

// Both success callbacks share one counter, so a single check for zero covers them.
struct Receiver final : IAttributionReceiver {
    int conversionFailures = 0, openFailures = 0, successes = 0;
    void OnConversionDataSuccess(const std::string&) override { ++successes; }
    void OnConversionDataFail(const std::string&) override { ++conversionFailures; }
    void OnAppOpenAttribution(const std::string&) override { ++successes; }
    void OnAppOpenAttributionFailure(const std::string&) override { ++openFailures; }
};

TEST(LocalAttributionSdk, StartReportsConversionAndOpenDataAsFailedAtOnceAndKeepsEvents) {
    LocalAttributionSdk sdk;
    Receiver receiver;
    sdk.SetCustomerUserId("device");
    sdk.Init("dev-key", receiver);
    // Init alone reports nothing; the failures arrive during the Start call, with no waiting in
    // between.
    EXPECT_EQ(receiver.conversionFailures, 0);
    sdk.Start();
    EXPECT_EQ(receiver.conversionFailures, 1);
    EXPECT_EQ(receiver.openFailures, 1);
    EXPECT_EQ(receiver.successes, 0);
    sdk.SendEvent("level", {{"level_number", "3"}, {"level_name", "3"}});
    ASSERT_EQ(sdk.SentEvents().size(), 1u);
    // Values keep the order in which they were passed, so they can be read by index.
    EXPECT_EQ(sdk.SentEvents()[0].Values[1].first, "level_name");
    EXPECT_EQ(sdk.CustomerUserId(), "device");
}

TEST(LocalAttributionSdk, StartBeforeInitIsAProgrammingError) {
    LocalAttributionSdk sdk;
    EXPECT_THROW(sdk.Start(), std::logic_error);
}

}  // namespace
}  // namespace Attribution
