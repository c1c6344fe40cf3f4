/*
 * Drives the local Facebook kit from scripted answers: a test queues results, makes calls with
 * callbacks, and then runs Pump, which delivers them in call order.
 */
#include "platform/social/LocalFacebookSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Social {
namespace {

TEST(LocalFacebookSdk, DesktopKitDoesNotStartUnlessScripted) {
    LocalFacebookSdk sdk;
    bool completed = false;
    // The callback reports that the attempt is over, not that it worked, so IsInitialized has to
    // be asked afterwards.
    sdk.Init([&] { completed = true; }, nullptr);
    EXPECT_FALSE(completed);
    sdk.Pump();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sdk.IsInitialized());
}

TEST(LocalFacebookSdk, ScriptedAnswersComeInOrderOnLaterPumps) {
    LocalFacebookSdk sdk;
    sdk.SetInitSucceeds(true);
    sdk.Init(nullptr, nullptr);
    sdk.Pump();
    ASSERT_TRUE(sdk.IsInitialized());

    std::vector<std::string> seen;
    // Made before login, this request is refused and uses up no scripted answer; the queued one
    // goes to the request made inside the login callback.
    sdk.GraphGet("me", [&](const GraphResult& r) { seen.push_back("graph before login: " + r.Error); });
    sdk.QueueLogin({true, "42", "", false, "{}"});
    sdk.QueueGraph({"", R"({"name":"Ann"})"});
    sdk.LogInWithReadPermissions({"public_profile"}, [&](const LoginResult& r) {
        seen.push_back("login " + r.UserId);
        sdk.GraphGet("me", [&](const GraphResult& g) { seen.push_back("graph " + g.RawResult); });
    });
    sdk.LogInWithReadPermissions({"public_profile"},
                                 [&](const LoginResult& r) { seen.push_back("second: " + r.Error); });
    sdk.Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"graph before login: Not logged in", "login 42",
                                              "second: No login on this device"}));
    // A call made from within a callback is answered by the next pump, not the one still running.
    sdk.Pump();
    EXPECT_EQ(seen.back(), R"(graph {"name":"Ann"})");
    EXPECT_EQ(sdk.LoginRequests().size(), 2u);
    EXPECT_EQ(sdk.GraphRequests().size(), 2u);
}

}  // namespace
}  // namespace Social
