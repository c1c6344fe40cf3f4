#pragma once
// The desktop's login kit: there is no network login here, so by default Init() completes without
// starting it and every login command then does nothing. Tests and developer runs script it: whether
// Init succeeds, the answers to the next log-ins and graph requests (in order), and the cover state.
// Answers wait for the next Pump(). A log-in or graph request with no scripted answer is refused with an
// error answer.
#include "platform/social/IFacebookSdk.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Social {

class LocalFacebookSdk final : public IFacebookSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHide) override;
    void ActivateApp() override { ++_activations; }
    void LogPurchase(float price, const std::string& currency,
                     const std::vector<std::pair<std::string, std::string>>& parameters) override {
        _purchases.push_back({price, currency, parameters});
    }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> onResult) override;
    void GraphGet(const std::string& query, std::function<void(const GraphResult&)> onResult) override;
    void LogOut() override;
    void Pump() override;

    // --- Scripting -----------------------------------------------------------------------------------
    void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }
    void QueueLogin(LoginResult result) { _logins.push_back(std::move(result)); }
    void QueueGraph(GraphResult result) { _graphs.push_back(std::move(result)); }
    // Covers (false) or uncovers (true) the game as the kit's own screens would.
    void SetGameShown(bool shown);

    struct LoggedPurchase {
        float Price = 0;
        std::string Currency;
        std::vector<std::pair<std::string, std::string>> Parameters;
    };
    // The purchase app events logged, kept for tests (nothing is sent).
    const std::vector<LoggedPurchase>& LoggedPurchases() const { return _purchases; }
    int Activations() const { return _activations; }
    int LogOuts() const { return _logOuts; }
    const std::vector<std::vector<std::string>>& LoginRequests() const { return _loginRequests; }
    const std::vector<std::string>& GraphRequests() const { return _graphRequests; }

private:
    bool _initSucceeds = false;
    bool _initialized = false;
    bool _loggedIn = false;
    int _activations = 0;
    int _logOuts = 0;
    std::function<void(bool)> _onHide;
    std::deque<LoginResult> _logins;
    std::deque<GraphResult> _graphs;
    std::vector<std::vector<std::string>> _loginRequests;
    std::vector<std::string> _graphRequests;
    std::vector<LoggedPurchase> _purchases;
    std::deque<std::function<void()>> _answers;
};

}  // namespace Social
