#pragma once
// The social network's login kit as the game uses it: start it, report activations, log the player in
// with read permissions, read the player's graph node, log out. Answers arrive later on the main thread
// (never inside the call that asked). A caller whose answer may outlive it guards its callback itself.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Social {

struct LoginResult {
    bool LoggedIn = false;
    // The logged-in user's id on the network; empty when not logged in.
    std::string UserId;
    // Why the log-in did not happen; empty when it did or when the kit gave no reason.
    std::string Error;
    bool Cancelled = false;
    // The kit's answer as it came. It may carry the access token: never log or store it.
    std::string RawResult;
};

struct GraphResult {
    // Empty when the request succeeded.
    std::string Error;
    // The node's JSON text.
    std::string RawResult;
};

class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete runs once the kit has tried to start (IsInitialized() then tells how it went);
    // onHide(shown) runs when the kit covers the game (false) and uncovers it (true).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    // An app event of a purchase: the price, its currency code and named text parameters.
    virtual void LogPurchase(float price, const std::string& currency,
                             const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onResult) = 0;
    // GET of a graph path such as "me?fields=name".
    virtual void GraphGet(const std::string& query, std::function<void(const GraphResult&)> onResult) = 0;
    virtual void LogOut() = 0;
    // Delivers the answers that came in (main thread, once a frame).
    virtual void Pump() = 0;
};

}  // namespace Social
