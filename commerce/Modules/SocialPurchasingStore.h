#pragma once
// The store "SocialStore" of social networks whose products and transactions live in the backend: product
// data and unfinished transactions come from the backend, the payment dialog opens through the social API
// service, and a finished purchase is marked used in the backend.
//
// The page's word alone grants nothing: a payment counts only for the product in progress, with a
// non-empty transaction id that a not-completed backend transaction of that product carries (looked up 5
// times, 3, 6, 9, 12 and 15 s apart), and only once per backend transaction in the run. Anything else is
// logged and grants nothing.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Localization/LocalizationService.h"
#include "core/Social/SocialAPIManager.h"
#include "online/Server.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"
#include "platform/purchasing/CustomStore.h"

namespace Tidewell::Purchasing {

class SocialPurchasingStore final : public IAP::IStore {
public:
    static constexpr const char* StoreName = "SocialStore";
    static constexpr int FetchAttempts = 5;
    static constexpr double FetchWaitSeconds = 3;

    SocialPurchasingStore(Localization::LocalizationService& localization, MobileServices::Server& server,
                          SocialAPIManager& socialApiManager);

    void Initialize(IAP::IStoreCallback& callback) override;
    void RetrieveProducts(const std::vector<IAP::StoreProductDefinition>& definitions) override;
    void Purchase(const IAP::StoreProductDefinition& definition, const std::string& developerPayload) override;
    void FinishTransaction(const IAP::StoreProductDefinition& product, const std::string& transactionId) override;

    void OnSocialProductPurchased(const std::string& productId, const std::string& transactionId);
    void OnSocialProductPurchaseFailed(const std::string& productId, const std::string& error);

private:
    Engine::Routine Retrieve(std::vector<IAP::StoreProductDefinition> definitions);
    Engine::Routine ConfirmPayment(std::string productId, std::string transactionId);
    // The not-completed backend transaction of the product that carries the id, or none (logged when the
    // reply is missing or failed).
    static std::optional<MobileServices::Transaction> MatchingTransaction(
        const std::optional<MobileServices::TransactionsFetchResponse>& reply, const std::string& productId,
        const std::string& transactionId);
    Engine::Routine MarkUsed(std::string transactionId);

    IAP::IStoreCallback* _callback = nullptr;
    Localization::LocalizationService& _localization;
    MobileServices::Server& _server;
    SocialAPIManager& _socialApiManager;
    std::vector<IAP::ProductDescription> _products;
    std::optional<std::string> _inProgress;
    bool _confirming = false;
    std::set<std::string> _deliveredTransactions;
    Engine::Connection _purchased;
    Engine::Connection _failed;
    Engine::RoutineHost _routines;  // last: ending the store stops its requests first
};

}  // namespace Tidewell::Purchasing
