#pragma once
// The start-up of commerce, the fourth command of ApplicationStartSignal: chooses the store modules, starts
// the purchase manager with this command's receipt check and fulfillment, and the payment verification queue
// with its reports. Created once in the project container; its callbacks serve the whole run.
//
// Fulfillment of one purchase (ProcessPurchase), in order: count it under "purchased_item_{id}", note the
// piggy-bank coins, grant (a "MoneyBox" product: the piggy bank; a "sale_chain_" product: the active sale
// chain's step, else its catalogue payouts; any other: its payouts), hand it to the payment validation (the
// reports run within), set the payer type, save the profile. All of that is written to disk in one step
// together with the purchase's transaction id, so a purchase that the store delivers again (a crash came
// between the save and the store's confirmation) is recognised and not granted twice.
#include <memory>
#include <string>

#include "commerce/PaymentsValidation/PaymentsValidationManager.h"
#include "commerce/PurchaseManager.h"
#include "core/Player/Player.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Purchasing/StoreProductPayout.h"
#include "core/Social/SocialAPIManager.h"
#include "events/IEventsManager.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/inject/Inject.h"
#include "platform/purchasing/Purchasing.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell::Purchasing {

class InitializePurchaseManagerCommand {
public:
    // The purchase counter of one product: "purchased_item_{0}" with its ID.
    static constexpr const char* PurchasedItemKey = "purchased_item_{0}";
    // The transaction ids of the latest granted purchases, written with the profile they changed.
    static constexpr const char* GrantedTransactionsKey = "granted_transactions";
    static constexpr std::size_t GrantedTransactionsKept = 64;

    INJECT(InitializePurchaseManagerCommand(
        Player& player, Inject::Optional<SocialAPIManager> socialApiManager, Tallybird::TallybirdEvents& tallybird,
        PurchaseManager& purchaseManager, std::shared_ptr<SavePlayerProfileSignal> savePlayerProfileSignal,
        Inject::Optional<Events::IEventsManager> eventsManager,
        PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
        Inject::Optional<EventLogger::AFManager> afManager, TWSAnalytics::TWSAnalyticsEvents& analytics,
        Engine::PreferenceStore& preferences, IAP::IPurchasingService& purchasingService, Engine::Device& device,
        Social::IFacebookSdk* facebook, Attribution::IAttributionSdk* attribution));

    void Execute();

    static std::string PurchasedItemKeyOf(const std::string& productId);

    bool IsPurchaseValid(IAP::AppStore store, const IAP::Product& product);
    IAP::PurchaseProcessingResult ProcessPurchase(const StoreProductPtr& storeProduct);
    void ProcessPurchaseEvents(const PaymentsValidation::IapVerifiedProduct& record);
    void OnValidationFailed(const PaymentsValidation::IapVerifiedProduct& record);

private:
    void Grant(const std::string& type, const std::string& subtype, int amount);
    void ResetPiggyBank();
    void PushTransaction(const PaymentsValidation::IapVerifiedProduct& record, int tallybirdType,
                         const std::string& currency, int amount);
    bool WasGranted(const std::string& transactionId) const;
    void MarkGranted(const std::string& transactionId);

    Player& _player;
    Inject::Optional<SocialAPIManager> _socialApiManager;
    Tallybird::TallybirdEvents& _tallybird;
    PurchaseManager& _purchaseManager;
    std::shared_ptr<SavePlayerProfileSignal> _savePlayerProfileSignal;
    Inject::Optional<Events::IEventsManager> _eventsManager;
    PaymentsValidation::PaymentsValidationManager& _paymentsValidationManager;
    Inject::Optional<EventLogger::AFManager> _afManager;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
    Engine::PreferenceStore& _preferences;
    IAP::IPurchasingService& _purchasingService;
    Engine::Device& _device;
    Social::IFacebookSdk* _facebook;
    Attribution::IAttributionSdk* _attribution;
    std::unique_ptr<IAP::IReceiptValidator> _validator;
};

}  // namespace Tidewell::Purchasing
