#pragma once
// The start-up of commerce, the fourth command of ApplicationStartSignal: chooses the store modules, starts
// the purchase manager (which grants through the bound IPurchaseFulfillment, commerce/PurchaseFulfillment.h)
// and the payment verification queue with its reports. Created once in the project container; the reports
// serve the whole run.
#include <memory>
#include <string>

#include "commerce/PaymentsValidation/PaymentsValidationManager.h"
#include "commerce/PurchaseManager.h"
#include "core/Player/Player.h"
#include "core/Social/SocialAPIManager.h"
#include "events/IEventsManager.h"
#include "online/AppsFlyer/AFManager.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "online/Tallybird/TallybirdEvents.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/inject/Inject.h"
#include "platform/social/IFacebookSdk.h"

namespace Tidewell::Purchasing {

class InitializePurchaseManagerCommand {
public:
    INJECT(InitializePurchaseManagerCommand(Player& player, Inject::Optional<SocialAPIManager> socialApiManager,
                                            Tallybird::TallybirdEvents& tallybird, PurchaseManager& purchaseManager,
                                            Inject::Optional<Events::IEventsManager> eventsManager,
                                            PaymentsValidation::PaymentsValidationManager& paymentsValidationManager,
                                            Inject::Optional<EventLogger::AFManager> afManager,
                                            TWSAnalytics::TWSAnalyticsEvents& analytics, Social::IFacebookSdk* facebook,
                                            Attribution::IAttributionSdk* attribution));

    void Execute();

    void ProcessPurchaseEvents(const PaymentsValidation::IapVerifiedProduct& record);
    void OnValidationFailed(const PaymentsValidation::IapVerifiedProduct& record);

private:
    void PushTransaction(const PaymentsValidation::IapVerifiedProduct& record, int tallybirdType,
                         const std::string& currency, int amount);

    Player& _player;
    Inject::Optional<SocialAPIManager> _socialApiManager;
    Tallybird::TallybirdEvents& _tallybird;
    PurchaseManager& _purchaseManager;
    Inject::Optional<Events::IEventsManager> _eventsManager;
    PaymentsValidation::PaymentsValidationManager& _paymentsValidationManager;
    Inject::Optional<EventLogger::AFManager> _afManager;
    TWSAnalytics::TWSAnalyticsEvents& _analytics;
    Social::IFacebookSdk* _facebook;
    Attribution::IAttributionSdk* _attribution;
};

}  // namespace Tidewell::Purchasing
