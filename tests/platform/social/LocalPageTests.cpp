// The page stand-in answers the bridges' calls from a script, in order, on the next pump; the payment data a
// page passes on verifies only under the key that signed it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/json/Json.h"
#include "platform/social/LocalPage.h"
#include "platform/social/SignedData.h"
#include "tests/support/TempFolder.h"

namespace Social {
namespace {

// Two answers are scripted for GetCatalog but three calls are made. The third is logged as
// unanswered at the time of the call, before the pump, and brings the listener nothing.
TEST(LocalPage, AScriptFileAnswersEachCallInOrderOnTheNextPump) {
    Engine::LogCapture log;
    Engine::Log::SetConsole(false);
    TestKit::TempFolder folder;
    const auto file = folder.Path() / "page.json";
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, R"({"Values": {"GetAccessToken": "token-1"},
        "Answers": [{"Function": "GetCatalog", "Object": "Bridge", "Method": "OnGetCatalogSuccess", "Data": [{"productID": "a"}]},
                    {"Function": "GetCatalog", "Object": "Bridge", "Method": "OnGetCatalogFailure", "Data": "offline"}]})")
                    .Ok());
    LocalPage page;
    ASSERT_TRUE(page.LoadScript(file));
    std::vector<std::pair<std::string, std::string>> received;
    {
        // The returned handle keeps the subscription alive, and the block's end drops it. The
        // lambda fills `received` by reference, so that vector is declared outside and outlives
        // the handle.
        auto listening = page.Listen(
            "Bridge", [&](const std::string& method, const std::string& data) { received.emplace_back(method, data); });
        EXPECT_EQ(page.Query("GetAccessToken"), "token-1");
        page.Call("GetCatalog", Json::Value::MakeObject());
        page.Call("GetCatalog", Json::Value::MakeObject());
        page.Call("GetCatalog", Json::Value::MakeObject());
        EXPECT_TRUE(received.empty()) << "answers wait for the pump";
        EXPECT_TRUE(log.Contains("The page has no answer for GetCatalog"));
        page.Pump();
        ASSERT_EQ(received.size(), 2u);
        // Structured Data arrives as compact JSON text, without the space the script had after the
        // colon, while a plain string such as "offline" arrives bare, without quotes.
        EXPECT_EQ(received[0], (std::pair<std::string, std::string>{"OnGetCatalogSuccess", R"([{"productID":"a"}])"}));
        EXPECT_EQ(received[1], (std::pair<std::string, std::string>{"OnGetCatalogFailure", "offline"}));
        // Query is recorded along with Call: one query and three calls make 4.
        EXPECT_EQ(page.Calls().size(), 4u);
        EXPECT_EQ(page.UnansweredScripts(), 0u);
    }
    // A listener that has gone hears nothing more.
    page.SendMessage("Bridge", "OnGetCatalogFailure", "late");
    EXPECT_EQ(received.size(), 2u);

    // An answer that gives only its Function says neither which object nor which method to call,
    // so loading the script fails.
    EXPECT_TRUE(Engine::Files::WriteAtomic(file, R"({"Answers": [{"Function": "GetCatalog"}]})").Ok());
    EXPECT_FALSE(page.LoadScript(file));
}

// Verify returns the payload only if the signature matches under the given key and the payload is
// a JSON object; otherwise the optional is empty.
TEST(SignedData, OnlyTheSigningKeyVerifiesTheUntouchedPayload) {
    Json::Value payload = Json::Value::MakeObject();
    payload["productID"] = "coins";
    payload["purchaseToken"] = "token-1";
    const std::string signedText = SignedData::Sign(payload, "key-1");
    auto verified = SignedData::Verify(signedText, "key-1");
    ASSERT_TRUE(verified.has_value());
    EXPECT_EQ(*verified, payload);

    std::string tampered = signedText;
    // The payload stays readable inside the signed text, so its seven characters can be swapped
    // for seven others while the old signature stays. Were the token not found, replace would
    // throw and the test would fail.
    tampered.replace(tampered.find("token-1"), 7, "token-2");
    EXPECT_FALSE(SignedData::Verify(tampered, "key-1"));
    EXPECT_FALSE(SignedData::Verify(signedText, "key-2"));
    EXPECT_FALSE(SignedData::Verify(signedText, "")) << "no key configured: nothing verifies";
    EXPECT_FALSE(SignedData::Verify("", "key-1"));
    EXPECT_FALSE(SignedData::Verify("no signature at all", "key-1"));
    // Here the signature is good and the key is right; the refusal comes from the payload being an
    // array.
    Json::Value notAnObject = Json::Value::MakeArray();
    EXPECT_FALSE(SignedData::Verify(SignedData::Sign(notAnObject, "key-1"), "key-1"));
}

}  // namespace
}  // namespace Social
