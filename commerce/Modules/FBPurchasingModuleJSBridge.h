#pragma once
// The page bridge of web payments: one object for the run, on the persistent scene object
// "FBPurchasingModuleJSBridge", to which the hosting page sends its answers by method name with JSON texts
// {"uid": text, "response": object}. Without a page (any build but the web player) its calls to the page
// are logged as not implemented and nothing answers.
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/json/Value.h"
#include "platform/social/IHostPage.h"

namespace Tidewell::Purchasing {

class FBPurchasingModuleJSBridge final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "FBPurchasingModuleJSBridge";

    explicit FBPurchasingModuleJSBridge(Social::IHostPage* page);

    // The run's bridge, made on first use on the persistent scene of the running engine; `page` counts
    // only then.
    static FBPurchasingModuleJSBridge& Instance(Social::IHostPage* page = nullptr);

    // uid (none when it did not read), response (none when absent or unreadable).
    Engine::Event<std::optional<std::string>, std::optional<Json::Value>> UIResponseReceived;
    Engine::Event<std::optional<std::string>, std::optional<Json::Value>> APIResponseReceived;

    // Calls to the page.
    void UI(const std::string& uid, const Json::Value& args);
    void API(const std::string& uid, const std::string& path, const std::string& method, const Json::Value& args);
    std::string GetAccessToken();

    // Answers from the page, and the message entry that routes them by method name.
    void OnUIResponseReceived(const std::string& data);
    void OnAPIResponseReceived(const std::string& data);
    void ReceiveMessage(const std::string& method, const std::string& data);

private:
    bool PageAvailable(const char* call) const;

    Social::IHostPage* _page;
    Engine::Connection _messages;
};

}  // namespace Tidewell::Purchasing
