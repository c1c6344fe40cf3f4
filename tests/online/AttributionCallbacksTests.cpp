// The second receiver of the attribution service and the typed conversion data, over the local service
// stand-in: what each callback completes, what it only logs, and how conversion data texts are read.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/AppsFlyer/AppTrackingContext.h"
#include "online/AppsFlyer/AppsFlyerConversionData.h"
#include "online/AppsFlyer/AppsFlyerInstaller.h"
#include "online/AppsFlyer/AppsFlyerTrackerCallbacks.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/dialogs/UrlOpener.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Container.h"
#include "tests/platform/dialogs/StandInOpener.h"

namespace Tidewell::EventLogger {
namespace {

using ConversionData = AppsFlyerTrackerCallbacks::ConversionData;

class AttributionCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // Errors are kept in a list of their own as well, so a test can tell a logged failure from
        // one logged at error level. The listener writes into this object and is disconnected in
        // TearDown.
        _log = Engine::Log::AddListener([this](Engine::LogLevel level, const std::string& line) {
            lines.push_back(line);
            if (level == Engine::LogLevel::Error) errors.push_back(line);
        });
        Engine::Node& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        AppsFlyerInstaller::Install(container, root, std::make_shared<LinkOpener>(opener));
        // A plain pointer to the installed receiver, usable while the container and the runtime of
        // this fixture live.
        callbacks = container.Resolve<AppsFlyerTrackerCallbacks>().get();
    }
    void TearDown() override {
        opener.WaitForChildren();
        _log.Disconnect();
        Engine::Log::SetConsole(true);
    }

    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    // The conversion data as a waiting caller gets it, once the service has reported `text`.
    static std::optional<ConversionData> Received(AppsFlyerTrackerCallbacks& receiver) {
        // The result has two layers. An empty outer optional means that no answer has come yet; a
        // filled outer one around an empty inner one means that the answer came and carried no
        // data.
        Engine::Task<ConversionData> task = receiver.GetConversionDataAsync();
        if (!task.IsCompleted()) return std::nullopt;
        return task.Result();
    }

    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    Inject::Container container;
    // Declared above the opener, which takes its program path when it is built.
    Dialogs::Testing::StandInOpener standIn;
    Dialogs::UrlOpener opener{standIn.Program()};
    AppsFlyerTrackerCallbacks* callbacks = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Engine::Connection _log;
};

TEST_F(AttributionCallbacksTest, TheReceiverStandsOnItsNamedObjectAndSaysSo) {
    // Compares addresses: the receiver must sit on the very node that the scene finds under this
    // name, not on the "Project" node passed to the installer.
    EXPECT_EQ(&callbacks->GetNode(), runtime.Scenes().PersistentScene().Find("AppsFlyerTrackerCallbacks"));
    EXPECT_TRUE(Logged("AppsFlyerTrackerCallbacks created and initialized"));
}

TEST_F(AttributionCallbacksTest, ConversionDataFromTheServiceIsReadInItsTypedFormOnce) {
    // A caller that waits before the service answers gets the data when it arrives.
    Engine::Task<ConversionData> early = callbacks->GetConversionDataAsync();
    // Shows that the task really waits. Without this check an answer given too early would go
    // unnoticed.
    EXPECT_FALSE(early.IsCompleted());

    Attribution::LocalAttributionSdk sdk;
    // The text also has a key that is not checked below and a null value, as a real report may;
    // the errors list must still be empty afterwards.
    sdk.SetConversionData(R"({"campaign": "spring", "media_source": "ads_net", "af_status": "Non-organic",
                             "af_message": "ok", "is_first_launch": true, "install_time": "2026-12-01 10:00:00.000",
                             "af_sub1": null})");
    sdk.SetOpenAttributionData(R"({"link": "https://example.org/open"})");
    // Init names the receiver and Start makes the service report to it, so the data has to be set
    // before both.
    sdk.Init("dev-key", *callbacks);
    sdk.Start();
    runtime.RunFrames(1);

    ASSERT_TRUE(early.IsCompleted());
    const ConversionData& data = early.Result();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->Campaign, "spring");
    EXPECT_EQ(data->MediaSource, "ads_net");
    EXPECT_EQ(data->AfStatus, "Non-organic");
    EXPECT_EQ(data->AfMessage, "ok");
    EXPECT_TRUE(data->IsFirstLaunch);
    // The additional key and the null value were accepted without an error line.
    EXPECT_TRUE(errors.empty());

    // Asked for after the answer came, so the task is complete at once: the receiver keeps the
    // answer for late callers.
    Engine::Task<AppsFlyerTrackerCallbacks::Text> open = callbacks->GetOpenAttributionDataAsync();
    ASSERT_TRUE(open.IsCompleted());
    // This text is handed on unchanged, while the conversion data is parsed into fields.
    EXPECT_EQ(open.Result(), R"({"link": "https://example.org/open"})");

    // Later callbacks of either kind change nothing.
    callbacks->OnConversionDataSuccess(R"({"campaign": "other"})");
    callbacks->OnConversionDataFail("late");
    callbacks->OnAppOpenAttributionFailure("late");
    const std::optional<ConversionData> again = Received(*callbacks);
    ASSERT_TRUE(again && again->has_value());
    // The first answer stands: neither the second success nor the failure replaced "spring".
    EXPECT_EQ((*again)->Campaign, "spring");
    EXPECT_TRUE(callbacks->GetOpenAttributionDataAsync().Result().has_value());
    // A late failure is still logged, although it no longer changes the result.
    EXPECT_TRUE(Logged("AppsFlyerTrackerCallbacks:: got conversion data error = late"));
}

TEST_F(AttributionCallbacksTest, ServiceFailuresCompleteBothWithNone) {
    Attribution::LocalAttributionSdk sdk;  // reaches no service: both reports fail
    sdk.Init("dev-key", *callbacks);
    sdk.Start();
    // No frame is run before this, so the failure has to arrive within Start itself.
    const std::optional<ConversionData> data = Received(*callbacks);
    ASSERT_TRUE(data.has_value());
    // Complete but empty: a waiting caller is released with no data instead of waiting on.
    EXPECT_FALSE(data->has_value());
    ASSERT_TRUE(callbacks->GetOpenAttributionDataAsync().IsCompleted());
    EXPECT_FALSE(callbacks->GetOpenAttributionDataAsync().Result().has_value());
    EXPECT_TRUE(Logged(std::string("AppsFlyerTrackerCallbacks:: got onAppOpenAttributionFailure error = ") +
                       Attribution::LocalAttributionSdk::NotConnected));
    // An unreachable service is logged as an ordinary line, not at error level.
    EXPECT_TRUE(errors.empty());
}

TEST_F(AttributionCallbacksTest, ConversionDataTexts) {
    // Reading and logging are separate expectations because an empty text gives no data and yet is
    // no error.
    struct Case {
        std::string text;
        bool read;
        std::string status;
        bool logsError;
    };
    // The second row is a valid object without a known key: it is read, with an empty status. The
    // rows that are cut short, hold a wrong kind of value or are not an object give no data and
    // one error each.
    const std::vector<Case> cases{
        {R"({"af_status": "Organic", "is_first_launch": false})", true, "Organic", false},
        {R"({"AfStatus": "Organic", "afStatus": "x", "status": "y"})", true, "", false},  // only the snake keys
        {"", false, "", false},                                                           // an empty text: none
        {"{\"af_status\": ", false, "", true},                                            // cut short
        {R"({"is_first_launch": "yes"})", false, "", true},                               // a value of the wrong kind
        {"[1, 2]", false, "", true},
    };
    for (const Case& c : cases) {
        // Clears the errors of the row before, so the count below belongs to this text alone.
        errors.clear();
        const ConversionData data = AppsFlyerTrackerCallbacks::ParseConversionData(c.text);
        EXPECT_EQ(data.has_value(), c.read) << c.text;
        if (data) {
            EXPECT_EQ(data->AfStatus, c.status) << c.text;
        }
        // An ASSERT, because errors[0] is read next and must exist.
        ASSERT_EQ(errors.size(), c.logsError ? 1u : 0u) << c.text;
        if (c.logsError) {
            // Just the start is compared; the rest of the line depends on the text that failed.
            EXPECT_TRUE(errors[0].starts_with("Unable to parse appsflyer conversion data: ")) << errors[0];
        }
    }
}

TEST_F(AttributionCallbacksTest, ReceiptsBillingAndInvitesAreOnlyLoggedAndAStoreLinkIsOpened) {
    callbacks->DidFinishValidateReceipt("valid");
    callbacks->DidFinishValidateReceiptWithError("expired");
    callbacks->OnInAppBillingSuccess();
    callbacks->OnInAppBillingFailure("declined");
    callbacks->OnInviteLinkGenerated("https://example.org/invite");
    // Checked after all five calls, so the invite link in particular was logged but not opened.
    EXPECT_FALSE(standIn.Ran());
    // Whole lines are matched, spacing and spelling included, so a change to a log text in the
    // receiver has to be made here too.
    for (const char* line : {"AppsFlyerTrackerCallbacks:: got didFinishValidateReceipt  = valid",
                             "AppsFlyerTrackerCallbacks:: got idFinishValidateReceiptWithError error = expired",
                             "AppsFlyerTrackerCallbacks:: got onInAppBillingSuccess succcess",
                             "AppsFlyerTrackerCallbacks:: got onInAppBillingFailure error = declined",
                             "AppsFlyerTrackerCallbacks:: generated userInviteLink https://example.org/invite"})
        EXPECT_TRUE(Logged(line)) << line;

    callbacks->OnOpenStoreLinkGenerated("market://details?id=com.tidewell.game");
    // The opener starts a separate program, and its arguments can be read once it has ended.
    opener.WaitForChildren();
    EXPECT_TRUE(Logged("onOpenStoreLinkGenerated:: generated store link market://details?id=com.tidewell.game"));
    // The address arrives whole, with its query part unchanged.
    EXPECT_EQ(standIn.Arguments(), (std::vector<std::string>{"1", "[market://details?id=com.tidewell.game]"}));
}

TEST_F(AttributionCallbacksTest, AStoreLinkThatIsNoAddressIsNotOpened) {
    callbacks->OnOpenStoreLinkGenerated("file:///etc/passwd");
    // Waits all the same, so a program started by mistake would have run by the time of the check.
    opener.WaitForChildren();
    // A file address is refused, while the market address in the test above is opened.
    EXPECT_FALSE(standIn.Ran());
}

TEST(AppTrackingContext, TheTrackingAnswerRemovesItsObject) {
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    Engine::Node& node = runtime.Scenes().PersistentScene().CreateNode("AppTrackingContext");
    auto& context = node.AddComponent<AppTrackingContext>();
    runtime.RunFrames(2);
    // After two frames the object is still there: it waits for the answer and does not remove
    // itself earlier.
    EXPECT_NE(runtime.Scenes().PersistentScene().Find("AppTrackingContext"), nullptr);
    context.AuthorizationTrackingReceived(3);
    // The removal takes effect by the end of this frame. From here on node and context refer to a
    // removed object, so the check looks it up by name.
    runtime.RunFrames(1);
    EXPECT_EQ(runtime.Scenes().PersistentScene().Find("AppTrackingContext"), nullptr);
}

}  // namespace
}  // namespace Tidewell::EventLogger
